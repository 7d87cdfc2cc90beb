#include "atomara/core/trends.h"

#include <cmath>

#include "platform/core/float_format.h"
#include "platform/core/number_conversion.h"

#include <optional>

namespace atomara {

TileDepths FlatDepths()
{
    TileDepths depths{};
    depths.fill(0);
    return depths;
}

TileDepths TrendDepths(const ElementData& data, int numericField, int maxDepth, char decimalSeparator)
{
    std::array<std::optional<double>, kCompleteElementCount + 1> values{};
    double lo = kTrendStartLow;
    double hi = kTrendStartHigh;
    for (int n = 1; n <= data.ElementCount(); ++n) {
        const std::string& text = data.Field(n, numericField);
        if (text == kUnknownValue)
            continue;
        const double v = platform::StrToFloat(text, decimalSeparator);
        values[static_cast<std::size_t>(n)] = v;
        if (v > hi)
            hi = v;
        if (v < lo)
            lo = v;
    }
    const double range = hi - lo;
    // All values equal: no ranking to show, so every element with a value sits in the middle.
    const int middle = static_cast<int>(platform::RoundHalfEven((maxDepth - 1) / 2.0)) + 1;

    // Near the largest doubles the range or the product overflows; halves cannot, so the
    // same proportion is taken from them there.
    const auto scaled = [&](double v) {
        const double product = (v - lo) * (maxDepth - 1);
        if (std::isfinite(range) && std::isfinite(product))
            return product / range;
        return (v / 2 - lo / 2) / (hi / 2 - lo / 2) * (maxDepth - 1);
    };

    TileDepths depths{};
    for (int n = 1; n <= data.ElementCount(); ++n) {
        const auto& v = values[static_cast<std::size_t>(n)];
        int depth = -1;
        if (v)
            depth = range == 0 ? middle : static_cast<int>(platform::RoundHalfEven(scaled(*v))) + 1;
        depths[static_cast<std::size_t>(n)] = depth;
    }
    return depths;
}

} // namespace atomara
