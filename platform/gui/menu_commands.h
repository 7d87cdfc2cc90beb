#pragma once
// Menu commands run once the menu has closed and its own event handling has returned,
// so that a command may open a modal window: a nested event loop run from inside a
// menu's handlers (its opening above all) can pull the menu away under its own feet.
#include "platform/gui/guard.h"

#include <QAction>
#include <QObject>
#include <functional>

namespace platform {

// Connects `handler` to the action, guarded and queued.
template <typename Handler>
void OnTriggered(QAction* action, QObject* receiver, Handler handler)
{
    QObject::connect(action, &QAction::triggered, receiver, Guarded(std::move(handler)), Qt::QueuedConnection);
}

// Closes every open menu, then runs `handler` (guarded) from the event loop. For a
// menu whose opening has something to say in a message box.
void RunAfterMenusClose(QObject* receiver, std::function<void()> handler);

} // namespace platform
