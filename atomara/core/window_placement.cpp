#include "atomara/core/window_placement.h"

#include "atomara/core/settings_record.h"

#include <algorithm>

namespace atomara {

Rect PlaceOnScreen(const Rect& wanted, const Rect& available, Size minimum)
{
    const auto fit = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    Rect placed;
    placed.width = fit(wanted.width, std::min(minimum.width, available.width), available.width);
    placed.height = fit(wanted.height, std::min(minimum.height, available.height), available.height);
    placed.left = fit(wanted.left, available.left, available.Right() - placed.width);
    placed.top = fit(wanted.top, available.top, available.Bottom() - placed.height);
    return placed;
}

Rect MainWindowBounds(const SavedBounds& saved, Size screen)
{
    return {saved.left.value_or(5), saved.top.value_or(5), saved.width.value_or(screen.width * 8 / 10),
            saved.height.value_or(screen.height - 40)};
}

Rect GraphWindowBounds(const SavedBounds& saved, Size screen)
{
    const int width = saved.width.value_or(screen.width * 8 / 10);
    const int height = saved.height.value_or(screen.height - 40);
    // The default left edge is worked out from the width the screen leaves the window,
    // so that a width of any size in the file cannot overflow it.
    const int left = saved.left ? *saved.left : screen.width - std::clamp(width, 0, screen.width) - 5;
    return {left, saved.top.value_or(5), width, height};
}

} // namespace atomara
