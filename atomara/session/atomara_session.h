#pragma once
// What atomara's windows share: the element data of the classic or the complete table,
// the settings record read at start-up, the selected element, the temperature, the
// names under the naming scheme, the group labels' style, the
// colours, the wallpaper and the help. The windows read it, send it their commands and
// follow its signals; no window reaches another.
#include "atomara/core/element_data.h"
#include "atomara/core/legend_colors.h"
#include "atomara/core/naming_scheme.h"
#include "atomara/core/settings_record.h"
#include "atomara/core/window_colors.h"
#include "atomara/session/command.h"
#include "atomara/session/settings_owner.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace atomara {

// Where the program's files are: its own folder (data, wallpaper, help) and the
// settings folder argument of the command line, if any.
struct ProgramLocation {
    std::filesystem::path programFolder;
    std::optional<std::string> settingsArgument;
};

class AtomaraSession : public QObject, public SettingsOwner {
    Q_OBJECT
public:
    explicit AtomaraSession(ProgramLocation location);

    // Makes the settings folder, reads the settings record, then the element data.
    // Raises on a faulty data file; a faulty file of the complete table is reported and
    // the classic table shown.
    void Open();

    // The data of the table shown: elements 1..109, or 1..118 in the complete table.
    const ElementData& Data() const { return completeTable_ ? completeData_ : classicData_; }
    int ElementCount() const { return Data().ElementCount(); }

    // The complete table of 118 elements. Switching it on reads their file the first
    // time and raises when it cannot, with nothing changed. Switching it off selects
    // hydrogen if an element past 109 was selected.
    bool CompleteTable() const { return completeTable_; }
    void SetCompleteTable(bool on);

    // Group numbers 1..18 instead of IA ... VIII over the table.
    bool GroupNumbers() const { return groupNumbers_; }
    void SetGroupNumbers(bool on);

    const std::string& SettingsFolder() const { return settingsFolder_; }
    std::filesystem::path SettingsFile() const;
    QString HelpFile() const { return helpFile_; }

    // The record read at start-up: each window takes its keys from it, and a save
    // writes what changed.
    const AtomaraSettings& Settings() const { return settings_; }
    AtomaraSettings& SettingsToUpdate() { return settings_; }

    // Selecting announces itself also for the element already selected: the windows
    // that show it refill.
    int SelectedElement() const { return selected_; } // 0 until start-up selects one
    void Select(int n);

    float Temperature() const { return temperature_; } // kelvin
    void SetTemperature(float kelvin);

    // Names and symbols as the table shows them, under the naming scheme in force.
    NamingScheme Naming() const { return naming_; }
    void SetNaming(NamingScheme scheme);
    std::string Name(int n) const;
    std::string Symbol(int n) const;

    const LegendColors& TableLegendColors() const { return legendColors_; }
    platform::TColor TableColor() const { return tableColor_; }
    void SetTableColor(platform::TColor color);
    // New legend colours and a table background at once.
    void SetTableColors(const LegendColors& legend, platform::TColor table);

    // The colours in force in the information window and the graph: the defaults while
    // `defaults`, else `colors`.
    bool ElementInfoDefaultColours() const { return infoDefaults_; }
    const InfoColors& ElementInfoColors() const { return infoColors_; }
    void SetElementInfoColors(bool defaults, const InfoColors& colors);
    bool TrendGraphDefaultColours() const { return graphDefaults_; }
    const GraphColors& TrendGraphColors() const { return graphColors_; }
    void SetTrendGraphColors(bool defaults, const GraphColors& colors);

    // The saved picture is read when the main window is on the screen
    // (ReadPendingWallpaper); whatever needs it sooner reads it at once, and a picture
    // chosen meanwhile wins.
    const QPixmap& Wallpaper();
    const QPixmap& WallpaperAsRead() const { return wallpaper_; } // a pending picture not yet
    void SetPendingWallpaper(const std::filesystem::path& file);
    void ReadPendingWallpaper();
    // A picture already read, and the file it came from.
    void SetWallpaper(const QPixmap& picture, const std::filesystem::path& file);
    std::filesystem::path WallpaperPath() const { return settings_.general.background; }
    std::filesystem::path DefaultWallpaper() const;

    // Hands a command to whoever carries commands out.
    void RunCommand(Command command) { emit commandRequested(command); }

    // The selection, the temperature and the colours.
    void StoreSettings(AtomaraSettings& settings) const override;

signals:
    void elementSelected(int n);
    void temperatureChanged(float kelvin);
    void namesChanged();
    void tableChanged(); // the element count: the tiles to show, lists to fill
    void groupLabelsChanged();
    void tableColorChanged();  // the background alone
    void tableColorsChanged(); // legend and background
    void elementInfoColorsChanged();
    void trendGraphColorsChanged();
    void wallpaperChanged();
    void commandRequested(Command command);

private:
    void ReadCompleteData();

    ProgramLocation location_;
    std::string settingsFolder_;
    QString helpFile_;
    ElementData classicData_;
    ElementData completeData_; // empty until the complete table is first switched on
    bool completeTable_ = false;
    bool groupNumbers_ = false;
    AtomaraSettings settings_;
    int selected_ = 0;
    float temperature_ = kDefaultTemperature;
    NamingScheme naming_ = NamingScheme::IupacProvisional;
    LegendColors legendColors_ = kDefaultLegendColors;
    platform::TColor tableColor_ = platform::clSilver; // as designed; the first show may change it
    bool infoDefaults_ = true;
    InfoColors infoColors_ = kDefaultInfoColors;
    bool graphDefaults_ = true;
    GraphColors graphColors_ = kDefaultGraphColors;
    QPixmap wallpaper_;
    std::optional<std::filesystem::path> pendingWallpaper_;
};

} // namespace atomara
