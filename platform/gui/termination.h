#pragma once
// A desktop session that ends, or a terminal that sends SIGTERM or SIGINT, closes the
// program as its own Exit command would, so that settings are saved.
#include <functional>

namespace platform {

// Catches the signals from now on; called first thing, so that no signal during the
// start-up ends the process unannounced. Until a close action is set, a signal only
// ends the event loops, which the start-up notices through TerminationRequested.
void InstallTerminationSignals();

// What a signal does once the main window exists: `close` runs, then every event
// loop ends, modal ones included.
void CloseOnTermination(std::function<void()> close);

// Whether a signal has come; the start-up then ends instead of entering its loop.
bool TerminationRequested();

} // namespace platform
