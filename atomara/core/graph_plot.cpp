/*
 * Works out the trend graph's geometry for a picture of the given size. PlotGraphValues scans the
 * numeric field once to find the extremes and the first and last elements with a value. It sizes
 * the left margin from the three labels, then maps each element with a value to a pixel.
 * HoverElement inverts that x mapping from the margins stored in the plot, so it needs the width
 * the plot was made with. GraphHoverText checks hasValue before it builds any text.
 */
#include "atomara/core/graph_plot.h"

#include "platform/core/float_format.h"
#include "platform/core/number_conversion.h"

#include <algorithm>
#include <optional>

namespace atomara {
namespace {

constexpr std::size_t kHoverTextLength = 50; // characters

// Labels: at most five significant digits and one decimal.
std::string Label(double value, char separator) { return platform::FormatFixed(value, 5, 1, separator); }

} // namespace

GraphPlot PlotGraphValues(const ElementData& data, const ElementProperty& property, int width, int height,
                          int textHeight, int textWidthOfLast, const std::function<int(const std::string&)>& textWidth,
                          char decimalSeparator)
{
    GraphPlot plot;
    plot.textHeight = textHeight;
    plot.bottomMargin = textHeight + 7;
    // A further TH at the top keeps the max label inside the picture. Example: height 300 and TH
    // 13 give BM 20 and PH 267.
    const int plotHeight = height - plot.bottomMargin - textHeight;

    // Indexed by atomic number. Slots of elements without a value stay 0 and are skipped through
    // hasValue.
    std::array<double, kCompleteElementCount + 1> values{};
    double min = kGraphStartMin;
    double max = kGraphStartMax;
    int minElement = 0;
    int maxElement = 0;
    for (int n = 1; n <= data.ElementCount(); ++n) {
        const std::string& text = data.Field(n, property.numericField);
        if (text == kUnknownValue)
            continue;
        if (plot.firstElement == 0)
            plot.firstElement = n;
        plot.lastElement = n;
        plot.hasValue[static_cast<std::size_t>(n)] = true;
        const double v = platform::StrToFloat(text, decimalSeparator);
        values[static_cast<std::size_t>(n)] = v;
        // Strict comparisons keep the lowest atomic number among equal extremes.
        if (v > max) {
            max = v;
            maxElement = n;
        }
        if (v < min) {
            min = v;
            minElement = n;
        }
    }

    if (plot.firstElement != 0) {
        // The extremes are labelled as the file writes them; the middle is computed.
        plot.minLabel = Label(platform::StrToFloat(data.Field(minElement, property.numericField), decimalSeparator),
                              decimalSeparator);
        plot.maxLabel = Label(platform::StrToFloat(data.Field(maxElement, property.numericField), decimalSeparator),
                              decimalSeparator);
        plot.midLabel = Label(min + (max - min) * 0.5, decimalSeparator);
    }
    // With no values all three labels are empty, so the margin is the width of an empty text plus
    // 7.
    plot.leftMargin = std::max({textWidth(plot.minLabel), textWidth(plot.maxLabel), textWidth(plot.midLabel)}) + 7;
    // Half the widest number's width, so a number centred under the last point still fits.
    plot.rightMargin = textWidthOfLast / 2 + 5;
    if (plot.firstElement == 0)
        return plot;

    const double plotWidth = width - plot.leftMargin - plot.rightMargin;
    const double n = plot.lastElement - plot.firstElement + 1;
    const double range = max - min;
    for (int i = plot.firstElement; i <= plot.lastElement; ++i) {
        if (!plot.hasValue[static_cast<std::size_t>(i)])
            continue;
        // Element i takes slot i − first + 1 of n, which puts the first point one step right of
        // the margin and the last on the right edge. Example: plot width 500 and elements 1 to 100
        // give a step of 5, with element 1 at leftMargin + 5.
        const int x = plot.leftMargin + static_cast<int>(platform::RoundHalfEven(plotWidth / n * (i - plot.firstElement + 1)));
        // All values equal: no scale to draw them on, so they run along the middle.
        const double y = range == 0 ? height - plot.bottomMargin - plotHeight / 2.0
                                    : height - (values[static_cast<std::size_t>(i)] - min) * plotHeight / range
                                          - plot.bottomMargin;
        // The minimum lands at height − BM and the maximum at TH. With height 300 and TH 13 that
        // is y 280 and y 13.
        plot.points.push_back({i, x, static_cast<int>(platform::RoundHalfEven(y))});
    }
    return plot;
}

std::optional<int> HoverElement(const GraphPlot& plot, int x, int width)
{
    // The reach runs 6 pixels left of the left margin and 4 pixels past the plot's right edge.
    if (plot.firstElement == 0 || x <= plot.leftMargin - 7 || x >= width - plot.rightMargin + 5)
        return std::nullopt;
    const int n = plot.lastElement - plot.firstElement + 1;
    const int plotWidth = width - plot.rightMargin - plot.leftMargin;
    // Guards the divisions below against a zero or negative width.
    if (plotWidth <= 0)
        return std::nullopt;
    const int step = plotWidth / n;
    // Adding half a step moves each border midway between two points. Example: leftMargin 40, plot
    // width 500, 100 elements from 1: x 47 gives (2 + 7)·100 / 500 = 1, element 1, and x 48 gives
    // element 2. Near the edges the result can fall outside first..last, where no element has a
    // value.
    return ((step / 2 + x - plot.leftMargin) * n) / plotWidth + plot.firstElement - 1;
}

std::string GraphHoverText(const GraphPlot& plot, int element, const std::string& name, const std::string& symbol,
                           const std::string& displayText)
{
    // Checks the range before hasValue is indexed.
    if (element < 1 || element > kCompleteElementCount || !plot.hasValue[static_cast<std::size_t>(element)])
        return {};
    const std::string text = std::to_string(element) + ": " + name + ", " + symbol + ", " + displayText;
    return text.substr(0, kHoverTextLength);
}

} // namespace atomara
