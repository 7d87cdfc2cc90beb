#pragma once
// The colour classes of the element information window and the trend graph: the
// options window chooses them, atomara.ini keeps them.
#include "atomara/core/settings_record.h"
#include "platform/core/colors.h"

#include <array>

namespace atomara {

// The information window's classes, in the order of their settings keys.
enum class InfoColor { Symbol, ElementName, Number, Property1, Property2, Value1, Value2 };
using InfoColors = std::array<platform::TColor, kInfoColorCount>;

// Red symbol, blue number, navy and maroon captions, the rest in the window text colour.
constexpr InfoColors kDefaultInfoColors = {platform::clRed,    platform::clWindowText, platform::clBlue,
                                           platform::clNavy,   platform::clMaroon,     platform::clWindowText,
                                           platform::clWindowText};

// The graph's classes, in the order of their settings keys.
enum class GraphColor { Background, Value, Axis, Plot, Element };
using GraphColors = std::array<platform::TColor, kGraphColorCount>;

} // namespace atomara
