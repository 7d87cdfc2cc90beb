/*
 * Turns SIGTERM and SIGINT into an orderly close run by the event loop. A socket pair links the
 * two sides: the signal handler only writes one byte into one end, and a socket notifier reads
 * that byte from the other end inside the event loop. The notifier then runs the stored close
 * action at most once and exits the application. The sockets, the requested flag and the close
 * action live at file scope, shared by the handler, the notifier and the two setters.
 */
#include "platform/gui/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// Index 0 is written by the signal handler and index 1 is read by the notifier; both stay -1 if
// socketpair fails, and then no handlers are installed.
int g_signalSockets[2] = {-1, -1};
bool g_requested = false;

std::function<void()>& CloseAction()
{
    static std::function<void()> close;
    return close;
}

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalSockets[0], &byte, 1);
}

} // namespace

void InstallTerminationSignals()
{
    // Signal handlers may only write to a socket; the event loop does the closing.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_signalSockets[1], &byte, 1);
        // A second signal only drains its byte, because the flag is already set.
        if (std::exchange(g_requested, true))
            return; // closing already
        if (const auto& close = CloseAction())
            close();
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void CloseOnTermination(std::function<void()> close) { CloseAction() = std::move(close); }

bool TerminationRequested() { return g_requested; }

} // namespace platform
