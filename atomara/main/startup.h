#pragma once
// The program's start-up: splash, the session, the seven windows in their fixed order
// and the units that drive the main window, then the event loop.
#include "atomara/session/atomara_session.h"

#include <memory>

namespace atomara {

class MainCommands;
class SettingsKeeper;
class TableSelection;
class TfrmAbout;
class TfrmAtomara;
class TfrmElementInfo;
class TfrmFindElement;
class TfrmGraph;
class TfrmOptions;
class TfrmSetTemperature;

// What lives from start-up to exit. The session outlives every window.
struct AtomaraWindows {
    std::unique_ptr<AtomaraSession> session;
    std::unique_ptr<TfrmAtomara> frmAtomara;
    std::unique_ptr<TfrmElementInfo> frmElementInfo;
    std::unique_ptr<TfrmGraph> frmGraph;
    std::unique_ptr<TfrmSetTemperature> frmSetTemperature;
    std::unique_ptr<TfrmFindElement> frmFindElement;
    std::unique_ptr<TfrmAbout> frmAbout;
    std::unique_ptr<TfrmOptions> frmOptions;
    std::unique_ptr<SettingsKeeper> settings;
    // Owned by the main window.
    MainCommands* commands = nullptr;
    TableSelection* selection = nullptr;

    AtomaraWindows();
    ~AtomaraWindows();
};

struct StartupOptions {
    ProgramLocation location;
    int splashIntervalMs = 1000;
};

// Runs the start-up sequence up to the event loop. Returns null after a failure in the
// main window's creation, which has then been reported to the user.
std::unique_ptr<AtomaraWindows> StartAtomara(const StartupOptions& options);

} // namespace atomara
