/*
 * Tests the computations behind the graph and the temperature entry. PlotGraphValues lays out one
 * numeric property over the elements within a width and height, using a text height, the width of
 * '109' and a width function for margins and labels. HoverElement and GraphHoverText map a mouse x
 * back to an element and its status text. The temperature functions read text in three scales into
 * kelvin, clamp it and format it with two decimals.
 */
#include "atomara/core/graph_plot.h"
#include "atomara/core/temperature_entry.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>

using namespace atomara;

namespace {

// Atomic weight (numeric field 21, display field 2) set for some elements, "--" for the rest.
ElementData WeightData(const std::map<int, std::string>& values)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= kClassicElementCount; ++n)
        for (int f = 0; f < kFieldsPerElement; ++f) {
            const auto value = values.find(n);
            lines.push_back((f == field::AtomicWeight || f == field::AtomicWeightText) && value != values.end()
                                ? value->second
                                : std::string(kUnknownValue));
        }
    return ElementData(std::move(lines));
}

const ElementProperty& Weight() { return kElementProperties[2]; }

// Every character 6 pixels wide; "109" is 18 wide and 13 high.
int Width(const std::string& text) { return 6 * static_cast<int>(text.size()); }

GraphPlot Plot(const ElementData& data, int w = 1000, int h = 700)
{
    return PlotGraphValues(data, Weight(), w, h, 13, 18, Width, '.');
}

} // namespace

TEST(GraphPlot, GeometryFromTheFirstToTheLastElementWithAValue)
{
    // Element 60 holds '--' like the unset ones, so only 3, 50 and 103 give points.
    const GraphPlot plot = Plot(WeightData({{3, "10"}, {50, "1234.56"}, {60, "--"}, {103, "12345.67"}}));
    EXPECT_EQ(plot.firstElement, 3);
    EXPECT_EQ(plot.lastElement, 103);
    // 12345.67 at five significant digits and one decimal reads 12346.0.
    EXPECT_EQ(plot.maxLabel, "12346.0");
    EXPECT_EQ(plot.minLabel, "10.0");
    EXPECT_EQ(plot.midLabel, "6177.8"); // 10 + (12345.67 − 10) / 2
    // Left: 7 x 6 = 42 for '12346.0' plus 7 gives 49; right: 18 / 2 + 5 = 14; bottom: 13 + 7 = 20.
    EXPECT_EQ(plot.leftMargin, Width("12346.0") + 7);
    EXPECT_EQ(plot.rightMargin, 18 / 2 + 5);
    EXPECT_EQ(plot.bottomMargin, 13 + 7);
    ASSERT_EQ(plot.points.size(), 3u); // the gaps are bridged, not plotted
    // y runs from 700 - 20 = 680 for the smallest value up to 13, the text height, for the
    // largest.
    EXPECT_EQ(plot.points.front().y, 700 - plot.bottomMargin); // the smallest value
    EXPECT_EQ(plot.points.back().y, 13);                        // the largest
    EXPECT_EQ(plot.points.back().x, 1000 - plot.rightMargin);   // the last element at the right end
    // One step in from the left margin: the plot width over the 101 elements.
    const int plotWidth = 1000 - plot.leftMargin - plot.rightMargin;
    // 1000 - 49 - 14 = 937 pixels over 101 steps is 9.28, rounded to 9, so element 3 sits at 49 +
    // 9 = 58.
    EXPECT_EQ(plot.points.front().x, plot.leftMargin + static_cast<int>(std::lround(plotWidth / 101.0)));
    EXPECT_FALSE(plot.hasValue[60]);
    EXPECT_TRUE(plot.hasValue[50]);
}

TEST(GraphPlot, LabelsHaveFiveSignificantDigitsAndOneDecimal)
{
    // Four digits before the point leave one decimal: 1234.56 reads 1234.6.
    EXPECT_EQ(Plot(WeightData({{1, "1234.56"}, {2, "0"}})).maxLabel, "1234.6");
    EXPECT_EQ(Plot(WeightData({{1, "12345.67"}, {2, "0"}})).maxLabel, "12346.0");
    // Halves as the data file writes them: helium's melting point, osmium's density.
    const GraphPlot halves = Plot(WeightData({{2, "0.95"}, {76, "22.65"}}));
    // Both halves round up: 0.95 to 1.0 and 22.65 to 22.7.
    EXPECT_EQ(halves.minLabel, "1.0");
    EXPECT_EQ(halves.maxLabel, "22.7");
}

TEST(GraphPlot, HoverFindsTheNearestElementAcrossTheWidth)
{
    const GraphPlot plot = Plot(WeightData({{3, "1"}, {103, "2"}}));
    // Each point's own x hovers its own element.
    for (const GraphPoint& point : plot.points)
        EXPECT_EQ(HoverElement(plot, point.x, 1000), point.element) << point.x;
    // 7 pixels left of the left margin and 5 right of the last point are outside the plot.
    EXPECT_EQ(HoverElement(plot, plot.leftMargin - 7, 1000), std::nullopt);
    EXPECT_EQ(HoverElement(plot, 1000 - plot.rightMargin + 5, 1000), std::nullopt);
    EXPECT_EQ(GraphHoverText(plot, 3, "Lithium", "Li", "6.94"), "3: Lithium, Li, 6.94");
    // An element without a value gives empty text; long text is cut to 50 characters.
    EXPECT_EQ(GraphHoverText(plot, 4, "Beryllium", "Be", "--"), "");
    EXPECT_EQ(GraphHoverText(plot, 3, std::string(60, 'x'), "Li", "1").size(), 50u);
}

// Equal values have no scale: the points run along the middle; no values give axes only.
TEST(GraphPlot, EqualValuesAndNoValuesDivideByNothing)
{
    const GraphPlot equal = Plot(WeightData({{1, "5"}, {2, "5"}, {7, "5"}}));
    ASSERT_EQ(equal.points.size(), 3u);
    // Halfway from 680 up to 13 is 680 - 333 = 347.
    const int middle = 700 - equal.bottomMargin - (700 - equal.bottomMargin - 13) / 2;
    for (const GraphPoint& point : equal.points)
        EXPECT_NEAR(point.y, middle, 1);
    EXPECT_EQ(equal.minLabel, "5.0");
    EXPECT_EQ(equal.maxLabel, "5.0");

    const GraphPlot none = Plot(WeightData({}));
    // With no values, firstElement is 0, no points are made and the labels stay empty.
    EXPECT_EQ(none.firstElement, 0);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.maxLabel, "");
    EXPECT_EQ(HoverElement(none, 500, 1000), std::nullopt);
    EXPECT_THROW(Plot(WeightData({{1, "x"}})), platform::EConvertError);
}

TEST(TemperatureEntry, ScalesLimitsAndTwoDecimals)
{
    using S = TemperatureScale;
    struct Case { const char* text; S scale; float kelvin; };
    // 25 C and 77 F both give 298.15 K; -300 C clamps to 0 K, and 7000 K or 11000 F clamp to 6000
    // K; text that does not convert gives the 310.5 passed in.
    const Case cases[] = {
        {"25", S::Celsius, 298.15f}, {"77", S::Fahrenheit, 298.15f}, {"1234.567", S::Kelvin, 1234.567f},
        {"-300", S::Celsius, 0.0f},  {"7000", S::Kelvin, 6000.0f},   {"11000", S::Fahrenheit, 6000.0f},
        {"abc", S::Kelvin, 310.5f},  {"", S::Celsius, 310.5f},      {"1.2.3", S::Kelvin, 310.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ReadTemperatureEntry(c.text, c.scale, 310.5f, '.'), c.kelvin, 1e-3) << c.text;
    // Rounded to two decimals: 1234.567 becomes 1234.57.
    EXPECT_EQ(TwoDecimalTemperature(1234.567f, '.'), 1234.57f);
    // 6000 K shows as 5726.85 C and 10340.33 F, and the ',' separator writes 0 K as 0,00.
    EXPECT_EQ(TemperatureEntryText(6000.0f, S::Celsius, '.'), "5726.85");
    EXPECT_EQ(TemperatureEntryText(6000.0f, S::Fahrenheit, '.'), "10340.33");
    EXPECT_EQ(TemperatureEntryText(0.0f, S::Kelvin, ','), "0,00");
    EXPECT_EQ(TemperatureEntryText(298.15f, S::Celsius, '.'), "25.00");
}
