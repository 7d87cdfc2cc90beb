/*
 * Paints a sunken frame over the widget's full width and height on every paint event.
 */
#include "atomara/controls/win_bevel.h"

#include "platform/gui/canvas.h"

#include <QPainter>

namespace atomara {

TWinBevel::TWinBevel(QWidget* parent)
    : QWidget(parent)
{
}

void TWinBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::DrawSunkenFrame(painter, width(), height());
}

} // namespace atomara
