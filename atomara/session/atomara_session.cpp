/*
 * Keeps the state the windows share and announces each change with a signal. Open has to run
 * before the windows are made: it prepares the settings folder, reads the settings record and the
 * classic element data, and may load the complete table. Most setters store the value, copy it
 * into the settings record where it is kept there, and emit; StoreSettings writes the rest into a
 * record at save time. The wallpaper is read from a pending path, on demand or when
 * ReadPendingWallpaper runs.
 */
#include "atomara/session/atomara_session.h"

#include "atomara/core/settings_folder.h"
#include "atomara/core/status_text.h"
#include "atomara/core/version.h"
#include "platform/core/atomic_file.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/core/ini_file.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/picture_file.h"

namespace atomara {

AtomaraSession::AtomaraSession(ProgramLocation location)
    : location_(std::move(location))
{
}

void AtomaraSession::Open()
{
    settingsFolder_ = SettingsFolderFromArgument(location_.settingsArgument, location_.programFolder.string(), '/');
    // A folder named on the command line is made, as the default one is.
    std::error_code ignored;
    // The error-code overload keeps a failure to make the folder from raising here.
    std::filesystem::create_directories(settingsFolder_, ignored);
    // A save that was killed midway leaves "atomara.ini.XXXXXX" behind.
    platform::RemoveStaleTemporaries(settingsFolder_, [](std::string_view name) { return name == kSettingsFileName; });
    settings_ = ReadAtomaraSettings(platform::IniSnapshot(SettingsFile()), platform::DecimalSeparator());
    legendColors_ = settings_.legend;
    // Going through the setters applies the rule that defaults replace the stored colours; no
    // windows exist yet to receive their signals.
    SetElementInfoColors(settings_.elementInfo.defaultColours, settings_.elementInfo.colors);
    SetTrendGraphColors(settings_.graph.defaultColours, settings_.graph.colors);
    helpFile_ = QString::fromStdString((location_.programFolder / kHelpFileName).string());
    platform::KeepHelpViewerPlaceIn(std::filesystem::path(settingsFolder_) / kHelpPlaceFileName);

    classicData_ = ElementData::Load(location_.programFolder / kElementDataFileName, platform::DecimalSeparator());
    // A key missing from the record counts as off.
    groupNumbers_ = settings_.general.groupNumbers.value_or(false);
    // The windows are not made yet: nothing to tell them.
    if (settings_.general.completeTable.value_or(false))
        completeTable_ = platform::RunGuarded([this] { ReadCompleteData(); });
}

void AtomaraSession::ReadCompleteData()
{
    // The file is read at most once, however often the complete table is switched on.
    if (completeData_.ElementCount() == kCompleteElementCount)
        return;
    const auto file = location_.programFolder / kAddedElementsFileName;
    // Load or WithAddedElements raising stops before the assignment, so completeData_ keeps its
    // old value.
    completeData_ = classicData_.WithAddedElements(ElementData::Load(file, platform::DecimalSeparator()), file.string());
}

void AtomaraSession::SetCompleteTable(bool on)
{
    // The read comes first, so a failure raises before any field changes or signal goes out.
    if (on)
        ReadCompleteData();
    completeTable_ = on;
    settings_.general.completeTable = on;
    emit tableChanged();
    // Example: switching off with element 114 selected leaves 109 elements, so element 1 is
    // selected; the tiles have already had tableChanged.
    if (selected_ > ElementCount())
        Select(1);
}

void AtomaraSession::SetGroupNumbers(bool on)
{
    groupNumbers_ = on;
    settings_.general.groupNumbers = on;
    emit groupLabelsChanged();
}

std::filesystem::path AtomaraSession::SettingsFile() const
{
    return std::filesystem::path(settingsFolder_) / kSettingsFileName;
}

void AtomaraSession::Select(int n)
{
    selected_ = n;
    emit elementSelected(n);
}

void AtomaraSession::SetTemperature(float kelvin)
{
    temperature_ = kelvin;
    emit temperatureChanged(kelvin);
}

void AtomaraSession::SetNaming(NamingScheme scheme)
{
    naming_ = scheme;
    // The record keeps the scheme as its integer value.
    settings_.general.namingScheme = static_cast<int>(scheme);
    emit namesChanged();
}

std::string AtomaraSession::Name(int n) const { return NamesUnderScheme(Data(), naming_, n).name; }

std::string AtomaraSession::Symbol(int n) const { return NamesUnderScheme(Data(), naming_, n).symbol; }

void AtomaraSession::SetTableColor(platform::TColor color)
{
    tableColor_ = color;
    emit tableColorChanged();
}

void AtomaraSession::SetTableColors(const LegendColors& legend, platform::TColor table)
{
    legendColors_ = legend;
    tableColor_ = table;
    emit tableColorsChanged();
}

void AtomaraSession::SetElementInfoColors(bool defaults, const InfoColors& colors)
{
    infoDefaults_ = defaults;
    // With defaults on, the colours passed in are ignored and the built-in set applies, though the
    // flag remembers the choice.
    infoColors_ = defaults ? kDefaultInfoColors : colors;
    emit elementInfoColorsChanged();
}

void AtomaraSession::SetTrendGraphColors(bool defaults, const GraphColors& colors)
{
    graphDefaults_ = defaults;
    graphColors_ = defaults ? kDefaultGraphColors : colors;
    emit trendGraphColorsChanged();
}

const QPixmap& AtomaraSession::Wallpaper()
{
    // A pending picture is read first; if the read does not finish, wallpaper_ is returned
    // unchanged.
    platform::RunGuarded([this] { ReadPendingWallpaper(); });
    return wallpaper_;
}

void AtomaraSession::SetPendingWallpaper(const std::filesystem::path& file) { pendingWallpaper_ = file; }

// A picture that cannot be read is reported, and its name kept for the next start.
void AtomaraSession::ReadPendingWallpaper()
{
    // exchange clears the pending path before the read, so a picture that fails is tried only once
    // in this run.
    const auto file = std::exchange(pendingWallpaper_, std::nullopt);
    if (!file)
        return;
    const auto picture = platform::ReadPicture(*file);
    // Raising here leaves wallpaper_ and the recorded background as they were.
    if (!picture)
        throw platform::EFOpenError(file->string());
    SetWallpaper(*picture, *file);
}

void AtomaraSession::SetWallpaper(const QPixmap& picture, const std::filesystem::path& file)
{
    // Clears any pending path, so an earlier pending choice cannot replace this picture when it is
    // read later.
    pendingWallpaper_.reset();
    wallpaper_ = picture;
    settings_.general.background = file.string();
    emit wallpaperChanged();
}

std::filesystem::path AtomaraSession::DefaultWallpaper() const { return location_.programFolder / kWallpaperFileName; }

void AtomaraSession::StoreSettings(AtomaraSettings& settings) const
{
    settings.general.selectedElement = selected_;
    // The temperature goes into the record as text with the system's decimal separator.
    settings.general.temperature = TemperatureSettingText(temperature_, platform::DecimalSeparator());
    settings.legend = legendColors_;
    settings.tableBackground = TableBackgroundSetting(tableColor_);
    settings.elementInfo.defaultColours = infoDefaults_;
    settings.elementInfo.colors = infoColors_;
    settings.graph.defaultColours = graphDefaults_;
    // Naming, table size, group numbers and wallpaper are not written here; their setters already
    // put them in the record.
    settings.graph.colors = graphColors_;
}

} // namespace atomara
