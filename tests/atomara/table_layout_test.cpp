/*
 * Checks the placement arithmetic of the periodic table window. PlaceTable fits the table into the
 * background. TileRect turns an element number and a table size into a tile. ComputeTableLayout
 * uses those tiles to place the group labels, guide lines and legend. In every case here the table
 * is 18w + 8 wide and 19r + 8 high; a tile is w wide and 2r high, with its corner at 3 + column ×
 * w, 3 + halfRows × r. Fixed measurements check the tool bar, status panel and legend box.
 */
#include "atomara/core/table_layout.h"

#include <gtest/gtest.h>

using namespace atomara;

TEST(TableLayout, PlacesTheTableForTheWorkedSizes)
{
    // The table is centred across the width. Its top is the centred place unless that is less than
    // label7Height + 5 below the background top: 34 + 30 + 5 = 69 beats the centred 57, while the
    // tall window keeps its centred 173.
    struct Case { Rect background; int label7Height; Rect table; Size tile; };
    const Case cases[] = {
        {{0, 34, 538, 282}, 18, {103, 57, 332, 236}, {18, 24}}, // the designed window: height limits
        {{0, 34, 538, 282}, 30, {103, 69, 332, 236}, {18, 24}}, // a tall label pushes the table down
        {{0, 0, 400, 600}, 18, {16, 173, 368, 255}, {20, 26}},  // width limits
        {{0, 0, 100, 40}, 18, {46, 23, 8, 8}, {0, 0}},          // a tiny window keeps room for the labels
    };
    for (const auto& c : cases) {
        const Rect table = PlaceTable(c.background, c.label7Height);
        EXPECT_EQ(table, c.table) << c.background.width << "x" << c.background.height;
        // Tile 1 gives w and 2r directly: 332 wide is 18 × 18 + 8, so w = 18, and 236 high is 19 ×
        // 12 + 8, so r = 12 and the tile is 24 high.
        const Rect tile = TileRect(1, table.width, table.height);
        EXPECT_EQ((Size{tile.width, tile.height}), c.tile);
    }
}

TEST(TableLayout, GridPositionsOfTheTiles)
{
    // 332 × 236: w = 18, r = 12.
    struct Case { int n; int left; int top; };
    // Lefts are 3 + column × 18 and tops 3 + halfRows × 12. Period 4 starts at 75, period 6 at 123
    // and period 7 at 147. The two rows set apart below sit at 183 and 207, which are halfRows 15
    // and 17.
    const Case cases[] = {
        {1, 3, 3},       {2, 17 * 18 + 3, 3},    {4, 18 + 3, 27},       {5, 12 * 18 + 3, 27},
        {19, 3, 75},     {36, 17 * 18 + 3, 75},  {56, 18 + 3, 123},     {57, 3 * 18 + 3, 183},
        {71, 17 * 18 + 3, 183}, {72, 3 * 18 + 3, 123}, {89, 3 * 18 + 3, 207}, {103, 17 * 18 + 3, 207},
        {104, 3 * 18 + 3, 147}, {109, 8 * 18 + 3, 147},
        // The complete table fills period 7 to group 18.
        {110, 9 * 18 + 3, 147}, {113, 12 * 18 + 3, 147}, {118, 17 * 18 + 3, 147},
    };
    for (const auto& c : cases) {
        const Rect tile = TileRect(c.n, 332, 236);
        EXPECT_EQ(tile.left, c.left) << c.n;
        EXPECT_EQ(tile.top, c.top) << c.n;
    }
    // Column 2 of periods 6 and 7 stays empty.
    for (int n = 1; n <= 118; ++n) {
        // GridCellOf gives the column and the height in half rows; halfRows 10 and 12 are periods
        // 6 and 7, the tops 123 and 147 above.
        const GridCell cell = GridCellOf(n);
        EXPECT_FALSE(cell.column == 2 && (cell.halfRows == 10 || cell.halfRows == 12)) << n;
    }
    // No two tiles of the complete table share a place.
    for (int a = 1; a <= 118; ++a)
        for (int b = a + 1; b <= 118; ++b)
            EXPECT_NE(TileRect(a, 332, 236), TileRect(b, 332, 236)) << a << " and " << b;
}

TEST(TableLayout, FontSizeIsTheLargestThatFits)
{
    // The chosen size is the largest whose width fits the room. With this width rule, 48 takes 24
    // points and 47 falls to 18; 20 takes 10 and 19 falls to 8. No size between those is chosen in
    // these cases.
    const auto width = [](int points) { return points * 2; }; // "Une" twice the point size wide
    EXPECT_EQ(ChooseTableFontSize(48, width), 24);
    EXPECT_EQ(ChooseTableFontSize(47, width), 18);
    EXPECT_EQ(ChooseTableFontSize(20, width), 10);
    EXPECT_EQ(ChooseTableFontSize(19, width), 8);
    EXPECT_EQ(SymbolRoom(332, 0, 20), 14);
    EXPECT_EQ(SymbolRoom(332, 5, 20), -4); // trend mode takes MaxDepth - 2 more pixels
}

namespace {

// Builds an input for all 118 elements with an 80 × 40 legend and every group label labelWidth
// wide and 14 high, so label places can be checked against tile centres.
TableLayoutInput Input(int width, int height, int labelWidth, bool groupNumbers = false)
{
    TableLayoutInput input;
    input.tableWidth = width;
    input.tableHeight = height;
    input.elementCount = 118;
    input.groupNumbers = groupNumbers;
    input.legendSize = {80, 40};
    for (auto& size : input.groupLabelSizes)
        size = {labelWidth, 14};
    return input;
}

} // namespace

TEST(TableLayout, GroupLabelsLegendAndGuideLines)
{
    // At 908 × 635 a tile is 50 × 66. A 30-wide label therefore centres at tile left + 25 - 15 and
    // ends 2 pixels above the tile row under it.
    const TableLayout wide = ComputeTableLayout(Input(908, 635, 30)); // w = 50, r = 33
    EXPECT_TRUE(wide.groupLabelsVisible);
    EXPECT_EQ(wide.groupLabels[7].left, wide.tiles[27].left + 25 - 15);
    EXPECT_EQ(wide.groupLabels[7].top, wide.tiles[21].top - 14 - 2);
    // Labels 1 and 14 stand 16 pixels above the period 2 row instead of period 4.
    EXPECT_EQ(wide.groupLabels[1].top, wide.tiles[4].top - 16);
    EXPECT_EQ(wide.groupLabels[14].top, wide.tiles[5].top - 16);
    // The roof of guide lines starts at the centre of tile 26 and spans 100 pixels, two tile
    // widths. It runs from label 7's top down to the top of tile 28.
    EXPECT_EQ(wide.groupLines, (Rect{wide.tiles[26].left + 25, wide.groupLabels[7].top, 100,
                                     wide.tiles[28].top - wide.groupLabels[7].top}));
    // The element lines are one tile wide. They start at tile 39's left and the period 6 row, and
    // reach down to one pixel above the bottom of tile 90.
    EXPECT_EQ(wide.elementLines, (Rect{wide.tiles[39].left, wide.tiles[56].top, 50,
                                       wide.tiles[90].Bottom() - wide.tiles[56].top - 1}));
    // Centred over columns 2 to 11, halfway down to the "IVA" label.
    EXPECT_EQ(wide.legend.left, wide.tiles[21].left + (wide.tiles[31].left - wide.tiles[21].left) / 2 - 40);
    EXPECT_EQ(wide.legend.top, wide.groupLabels[3].top / 2 - 20);
    EXPECT_TRUE(wide.legendVisible);

    // "VIIB" reaching into the column of He hides every group label; the legend then
    // centres in the space above period 4.
    const TableLayout narrow = ComputeTableLayout(Input(332, 236, 30));
    EXPECT_FALSE(narrow.groupLabelsVisible);
    // At 332 × 236, tile 22 lies in period 4 with top 3 + 6 × 12 = 75.
    EXPECT_EQ(narrow.legend.top, narrow.tiles[22].top / 2 - 20);
    EXPECT_TRUE(narrow.legendVisible); // reference 75 >= 46

    // Only the height differs from the wide case, so the height alone hides the legend here.
    const TableLayout low = ComputeTableLayout(Input(908, 160, 30));
    EXPECT_FALSE(low.legendVisible);
}

// Numbers label every column: 8 and 10 join the 9 that stands where "VIIIA" did, and
// the roof over three columns goes.
TEST(TableLayout, GroupNumbersLabelEveryColumn)
{
    // With numbers and 20-wide labels, labels 16, 7 and 17 stand over tiles 26, 27 and 28, one per
    // column of that group. Label 1 stands over tile 20, and each label is centred at tile left +
    // 25 - 10.
    const TableLayout numbers = ComputeTableLayout(Input(908, 635, 20, true));
    EXPECT_TRUE(numbers.groupLabelsVisible);
    EXPECT_FALSE(numbers.groupLinesVisible);
    for (const auto& [label, tile] : {std::pair{16, 26}, std::pair{7, 27}, std::pair{17, 28}, std::pair{1, 20}}) {
        EXPECT_EQ(numbers.groupLabels[label].left, numbers.tiles[tile].left + 25 - 10) << label;
        EXPECT_EQ(numbers.groupLabels[label].top, numbers.tiles[label == 1 ? 4 : 21].top - 16) << label;
    }
    // The layout's tiles are indexed by element number and match TileRect for the same table size.
    EXPECT_EQ(numbers.tiles[118], TileRect(118, 908, 635));

    const TableLayout roman = ComputeTableLayout(Input(908, 635, 20));
    EXPECT_TRUE(roman.groupLinesVisible);
    // In Roman mode, labels 16 and 17 stay empty rectangles, matching the empty caption of index
    // 16.
    EXPECT_EQ(roman.groupLabels[16], Rect{});
    EXPECT_EQ(roman.groupLabels[17], Rect{});

    std::string captions;
    for (std::size_t i = 0; i < kGroupLabelCount; ++i)
        captions += std::string(GroupLabelCaption(i, true)) + " ";
    // Indexes 16 and 17 hold the 8 and 10 that only number mode has. Index 7 holds the 9 where
    // Roman mode has "VIIIA".
    EXPECT_EQ(captions, "1 2 3 4 5 6 7 9 11 12 13 14 15 16 17 18 8 10 ");
    EXPECT_STREQ(GroupLabelCaption(7, false), "VIIIA");
    EXPECT_STREQ(GroupLabelCaption(16, false), "");
}

TEST(TableLayout, ToolBarStatusBarAndLegend)
{
    // Groups: options | info find temperature | graph | help about.
    const ToolBarLayout bar = ComputeToolBar({28, 28}, 8, 17, {false, true, false, false, true, true, false});
    EXPECT_EQ(bar.height, 34);
    // A true flag starts a new group and adds 6 pixels to the 28-pixel step: 42 = 8 + 28 + 6 and
    // 132 = 98 + 28 + 6, while 70 = 42 + 28. The bar height 34 is also 28 + 6.
    const int lefts[] = {8, 42, 70, 98, 132, 166, 194};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(bar.buttons[i].left, lefts[i]);
        EXPECT_EQ(bar.buttons[i].top, 4);
    }
    // The slider starts one pixel past the last button and the 8-pixel gap (194 + 28 + 8 + 1 =
    // 231). It fills the rest up to 8 pixels short of 538, which leaves 299.
    EXPECT_EQ(bar.sliderLeft, 194 + 28 + 8 + 1);
    EXPECT_EQ(bar.sliderTop, 16 - 8 + 2);
    EXPECT_EQ(SliderWidth(538, bar.sliderLeft, 8), 538 - 231 - 8);
    EXPECT_EQ(StatusPanelWidth(538), 322);

    // All seven labels are 13 high. Labels 3 to 5 form a second column at left 77, with rows at 1,
    // 14 and 27. Label 6 centres under both columns at 126 / 2 - 61 / 2 = 33.
    const LegendLayout legend = ComputeLegend({{{40, 13}, {60, 13}, {70, 13}, {35, 13}, {45, 13}, {38, 13}, {61, 13}}});
    EXPECT_EQ(legend.labels[3], (Rect{77, 1, 35, 13}));
    EXPECT_EQ(legend.labels[5], (Rect{77, 27, 38, 13}));
    EXPECT_EQ(legend.size, (Size{126, 56}));
    EXPECT_EQ(legend.labels[6], (Rect{63 - 30, 40, 61, 13}));
}
