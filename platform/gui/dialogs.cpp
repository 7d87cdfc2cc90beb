/*
 * Keeps the Dialogs implementation in use, and shortens message text for boxes. A function-local
 * pointer holds the installed implementation. ScopedDialogs swaps it in and restores the previous
 * one, so nested guards unwind in reverse order.
 */
#include "platform/gui/dialogs.h"

#include "platform/gui/application.h"
#include "platform/gui/qt_dialogs.h"

#include <QApplication>
#include <QStringList>

namespace platform {
namespace {

Dialogs*& Installed()
{
    static Dialogs* installed = nullptr;
    return installed;
}

} // namespace

Dialogs& CurrentDialogs()
{
    static QtDialogs qtDialogs;
    return Installed() ? *Installed() : qtDialogs;
}

ScopedDialogs::ScopedDialogs(Dialogs& dialogs)
    : previous_(Installed())
{
    Installed() = &dialogs;
}

ScopedDialogs::~ScopedDialogs() { Installed() = previous_; }

QString MessageBoxText(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() <= kMaxMessageLine)
            continue;
        // Head, ellipsis and tail make exactly 120 characters: a 200-character path keeps its
        // first 60 and last 59.
        const int head = kMaxMessageLine / 2;
        const int tail = kMaxMessageLine - head - 1;
        line = line.left(head) + QChar(0x2026) + line.right(tail);
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowMessage(const QString& text, MessageIcon icon)
{
    CurrentDialogs().MessageBox(QApplication::activeWindow(), ApplicationTitle(), text, icon, MessageButtons::Ok);
}

} // namespace platform
