#pragma once
// A widget's own colours from the colour numbers the programs store.
#include "platform/core/colors.h"

class QWidget;

namespace platform {

// Text in `color`, for labels (WindowText) and edits (Text) alike.
void SetTextColor(QWidget* widget, TColor color);
// The widget filled with `color` behind its contents.
void SetBackground(QWidget* widget, TColor color);

} // namespace platform
