/*
 * SettingsKeeper keeps a snapshot of the settings record as it was read or last saved, and a list
 * of owners that copy their state into the session's record. Load applies the record to the
 * session, the main window and the commands in a fixed order, then allows saving. Save gathers
 * every owner's values, writes only the keys that differ from the snapshot through one IniUpdate
 * commit, and takes a new snapshot. SaveOnClose either saves or only records that saving on exit
 * is off.
 */
#include "atomara/main/settings_keeper.h"

#include "atomara/core/element_data.h"
#include "atomara/main/frm_atomara.h"
#include "atomara/main/main_commands.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/ini_file.h"
#include "platform/gui/guard.h"

namespace atomara {

namespace {

// The saved temperature, or the default for a bad text. The bad text is reported, and
// only once: the next save writes the temperature in use over it.
float SavedTemperature(const std::string& text)
{
    float kelvin = kDefaultTemperature;
    // If the conversion raises, RunGuarded reports it and the default stays.
    platform::RunGuarded([&] { kelvin = TemperatureFromSetting(text, platform::DecimalSeparator()); });
    return kelvin;
}

} // namespace

SettingsKeeper::SettingsKeeper(AtomaraSession& session, TfrmAtomara& window, MainCommands& commands)
    : session_(session)
    , window_(window)
    , commands_(commands)
    , owners_{&session, &window, &commands}
{
}

// Pointers are stored, not owned; adding the same owner twice makes it store twice.
void SettingsKeeper::AddOwner(const SettingsOwner* owner) { owners_.push_back(owner); }

void SettingsKeeper::Load()
{
    // Taken before anything is applied, so the first save compares against the file's values.
    savedSettings_ = session_.Settings();
    const GeneralSettings& general = session_.Settings().general;
    window_.PlaceAsSaved(session_.Settings().mainWindow);

    // Only the table's elements can be selected; anything else selects hydrogen.
    const int selected = general.selectedElement;
    // The range follows the session's element count. With 109 elements, 0 or 110 selects 1.
    session_.Select(selected >= 1 && selected <= session_.ElementCount() ? selected : 1);
    session_.SetTemperature(SavedTemperature(general.temperature));
    commands_.ApplySettings();
    session_.SetPendingWallpaper(general.background.empty() ? session_.DefaultWallpaper()
                                                            : std::filesystem::path(general.background));
    session_.SetNaming(NamingSchemeFromSetting(general.namingScheme));
    loaded_ = true;
}

void SettingsKeeper::Save()
{
    if (!loaded_)
        return;
    AtomaraSettings& settings = session_.SettingsToUpdate();
    for (const SettingsOwner* owner : owners_)
        owner->StoreSettings(settings);

    platform::IniUpdate ini(session_.SettingsFile());
    // Only keys whose values differ between the snapshot and the gathered record are written.
    WriteChangedSettings(ini, savedSettings_, settings);
    ini.Commit();
    savedSettings_ = settings;
}

void SettingsKeeper::SaveOnClose()
{
    // saveIni is kept current by MenuClick whenever the menu item is toggled.
    if (session_.Settings().general.saveIni)
        Save();
    else
        platform::IniFile(session_.SettingsFile()).WriteBool(section::Settings, "SaveINI", false);
}

} // namespace atomara
