#pragma once
// Menu commands. An action's command runs guarded when it is triggered, once its menu
// has closed, and may open a modal window. A menu whose *opening* has something to say
// must not run a modal window from inside its own opening: the nested event loop can
// pull the menu away under itself. RunAfterMenusClose defers such a box.
#include "platform/gui/guard.h"

#include <QAction>
#include <QObject>
#include <functional>

namespace platform {

// Connects `handler` to the action's trigger, guarded.
template <typename Handler>
void OnTriggered(QAction* action, QObject* receiver, Handler handler)
{
    QObject::connect(action, &QAction::triggered, receiver, Guarded(std::move(handler)));
}

// Closes every open menu, then runs `handler` (guarded) from the event loop.
void RunAfterMenusClose(QObject* receiver, std::function<void()> handler);

} // namespace platform
