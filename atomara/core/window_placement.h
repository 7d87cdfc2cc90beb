#pragma once
// Where a window may go whatever the settings file says: whole on the screen's
// available area, no smaller than its minimum and no larger than that area.
#include "atomara/core/table_layout.h"

namespace atomara {

Rect PlaceOnScreen(const Rect& wanted, const Rect& available, Size minimum);

// The main window's bounds from its saved keys, each missing key taking its default:
// (5, 5), screen width × 8 div 10 by screen height − 40.
struct SavedBounds;
Rect MainWindowBounds(const SavedBounds& saved, Size screen);

// The trend graph's bounds from its saved keys, each missing key taking its default:
// as large as the main window's default, at the top right of the screen 5 pixels in.
Rect GraphWindowBounds(const SavedBounds& saved, Size screen);

} // namespace atomara
