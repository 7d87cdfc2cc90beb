#pragma once
// atomara.ini: applies the record the session read to the windows at start-up, and
// writes what every part keeps when asked to and when the program closes.
#include "atomara/core/settings_record.h"

#include <vector>

namespace atomara {

class AtomaraSession;
class MainCommands;
class SettingsOwner;
class TfrmAtomara;

class SettingsKeeper {
public:
    SettingsKeeper(AtomaraSession& session, TfrmAtomara& window, MainCommands& commands);

    // Applies the record, in the order the program always took it. A bad value costs
    // only its own setting.
    void Load();
    // The parts whose keys a save gathers, besides the session, the main window and the
    // commands: the tool windows, once they exist.
    void AddOwner(const SettingsOwner* owner);
    // One replacement of the file, so that a failure keeps the old file whole. Only what
    // this copy changed goes over the file as it is now: another copy's changes stay.
    void Save();
    // Saves if "Save Config On Exit" is checked; else records that it is not.
    void SaveOnClose();

private:
    AtomaraSession& session_;
    TfrmAtomara& window_;
    MainCommands& commands_;
    std::vector<const SettingsOwner*> owners_;
    AtomaraSettings savedSettings_; // as this copy read or last saved them
    bool loaded_ = false;           // until then a save would write values never set
};

} // namespace atomara
