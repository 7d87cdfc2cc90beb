/*
 * Defers a guarded handler to the event loop, tied to the receiver's lifetime.
 */
#include "platform/gui/menu_commands.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace platform {

void RunAfterMenusClose(QObject* receiver, std::function<void()> handler)
{
    QTimer::singleShot(0, receiver, [handler = std::move(handler)] {
        // Loops because closing one popup can leave its parent menu as the active popup.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        RunGuarded(handler);
    });
}

} // namespace platform
