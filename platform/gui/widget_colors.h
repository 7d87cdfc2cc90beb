#pragma once
// A widget's own colours from the colour numbers the programs store.
#include "platform/core/colors.h"

class QWidget;

namespace platform {

// Text in `color`, for labels (WindowText) and edits (Text) alike.
void SetTextColor(QWidget* widget, TColor color);
// Text in `color` as it reads over `background` (ReadableTextColor).
void SetTextColor(QWidget* widget, TColor color, TColor background);
// The widget filled with `color` behind its contents.
void SetBackground(QWidget* widget, TColor color);

} // namespace platform
