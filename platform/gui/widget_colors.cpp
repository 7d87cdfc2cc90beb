/*
 * Each function copies the widget's palette, changes only the roles it needs and sets the copy
 * back, so other roles keep their values. The two-colour form first picks a readable colour and
 * then delegates to the one-colour form.
 */
#include "platform/gui/widget_colors.h"

#include "platform/gui/text.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void SetTextColor(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::Text, ToQColor(color));
    widget->setPalette(palette);
}

void SetTextColor(QWidget* widget, TColor color, TColor background)
{
    SetTextColor(widget, ReadableTextColor(color, background));
}

void SetBackground(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    // Without auto-fill, the Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

} // namespace platform
