#pragma once
// Window positions from the settings file, kept on the screen, and the crossing between
// the layout's rectangles and Qt's. Saved bounds are those of the window's frame, title
// bar and borders included, as the desktop counts a window's size.
#include "atomara/core/settings_record.h"
#include "atomara/core/table_layout.h"

#include <functional>
#include <optional>

#include <QRect>

class QWidget;

namespace atomara {

inline QRect ToQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline Rect ToRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

// The screen's area for windows (without panels), and its whole size.
Rect AvailableScreen(const QWidget& window);
Size ScreenSize(const QWidget& window);

// The window's frame: what a save stores.
Rect FrameBounds(const QWidget& window);

// Moves and sizes `window` so that its frame is `wanted`, kept whole on the available
// screen area and no smaller than its minimum size. The frame's size is known only once
// the window is on the screen; the placement is made again then.
void PlaceWindow(QWidget& window, const Rect& wanted);
// Moves `window`'s frame to (left, top), kept whole on the available screen area.
void MoveWindow(QWidget& window, int left, int top);

// At the saved position where there is one, else centred over `main`; kept on the screen.
void PlaceOverMain(QWidget& window, const QWidget& main, std::optional<int> left, std::optional<int> top);

// A modal tool window with pages: centred over `main` the first time, afterwards where
// it was, showing the page it showed.
void PlacePagedWindow(QWidget& window, const QWidget& main, const SavedPageWindow& saved,
                      const std::function<void(int page)>& showPage);

} // namespace atomara
