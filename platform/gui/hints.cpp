/*
 * Holds the hint pause in a file-local value and keeps the hint colour only in Qt's shared tooltip
 * palette, which HintColor reads back.
 */
#include "platform/gui/hints.h"

#include <QApplication>
#include <QToolTip>

namespace platform {
namespace {

int g_hintPause = 800;

} // namespace

int HintPause() { return g_hintPause; }
void SetHintPause(int milliseconds) { g_hintPause = milliseconds; }

QColor HintColor() { return QToolTip::palette().color(QPalette::ToolTipBase); }

void SetHintColor(const QColor& color)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, color);
    palette.setColor(QPalette::Inactive, QPalette::ToolTipBase, color);
    QToolTip::setPalette(palette);
}

} // namespace platform
