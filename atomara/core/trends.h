#pragma once
// Trend colouring: every tile gets a depth that ranks its element's value of one
// property, 1 for the smallest and MaxDepth for the largest; -1 where the element has
// no value; 0 everywhere when no trend is shown.
#include "atomara/core/element_data.h"
#include "atomara/core/properties.h"

#include <array>

namespace atomara {

// The running minimum and maximum start here, so the range always reaches 4242 from
// below and -4242 from above: a property whose values all lie above 4242 is ranked
// from 4242 up, as the program has always done.
constexpr double kTrendStartLow = 4242.0;
constexpr double kTrendStartHigh = -4242.0;

using TileDepths = std::array<int, kCompleteElementCount + 1>; // index 1..118; 0 past the data's elements

TileDepths FlatDepths();

// Raises EConvertError for a value that is neither "--" nor a number.
TileDepths TrendDepths(const ElementData& data, int numericField, int maxDepth, char decimalSeparator);

} // namespace atomara
