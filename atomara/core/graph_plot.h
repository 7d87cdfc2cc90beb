#pragma once
// The trend graph worked out without a window: which elements it plots, its margins,
// its three value labels and where every point goes, for a picture of W × H pixels.
//
//   maxLabel |\                     TH: height of the last atomic number
//            | \    /\__            BM = TH + 7 below the plot
//   midLabel |  \__/    \           PH = H − BM − TH
//   minLabel |___________\___
//            first       last       (element numbers)
#include "atomara/core/element_data.h"
#include "atomara/core/properties.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace atomara {

struct GraphPoint {
    int element = 0;
    int x = 0;
    int y = 0;
};

struct GraphPlot {
    int firstElement = 0; // 0 when no element has a value
    int lastElement = 0;
    std::array<bool, kCompleteElementCount + 1> hasValue{}; // by atomic number
    int leftMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0; // BM
    int textHeight = 0;   // TH
    std::string minLabel, midLabel, maxLabel;
    std::vector<GraphPoint> points; // left to right, elements with a value
};

// The start values of the running extremes: every data value lies between them.
constexpr double kGraphStartMin = 42424242.0;
constexpr double kGraphStartMax = -42424242.0;

// `textWidth` measures a text in the bitmap's font; TH and TW are the height and width
// of the last atomic number ("109" or "118"). Values are the numeric field of
// `property`. Equal values everywhere put the points on the middle line; no value at
// all gives no points and empty labels. Raises EConvertError for a value that is
// neither "--" nor a number.
GraphPlot PlotGraphValues(const ElementData& data, const ElementProperty& property, int width, int height,
                          int textHeight, int textWidthOfLast, const std::function<int(const std::string&)>& textWidth,
                          char decimalSeparator);

// The element nearest to x under the mouse, or nullopt outside the plot's reach.
std::optional<int> HoverElement(const GraphPlot& plot, int x, int width);

// "26: Iron, Fe, 7.874", cut to 50 characters; empty for an element without a value.
std::string GraphHoverText(const GraphPlot& plot, int element, const std::string& name, const std::string& symbol,
                           const std::string& displayText);

} // namespace atomara
