/*
 * Tests small working-area helpers: how UnitExpression joins the four unit boxes, how
 * MarkedCellsText copies a marked block of cells as text, how ResultListTopRow chooses the top row
 * of the result list, and a few captions and messages by language.
 */
#include "convert/core/captions.h"
#include "convert/core/categories.h"
#include "convert/core/working_area.h"

#include <gtest/gtest.h>

using namespace convert;

TEST(WorkingArea, UnitExpressions)
{
    struct Case { std::array<std::string, 4> boxes; const char* expression; };
    const Case cases[] = {
        {{"km", "", "h", ""}, "km/h"},
        {{"", "", "", ""}, ""},
        {{"", "m", "", ""}, "*m"},
        {{"kg", "m", "s", "s"}, "kg*m/s/s"},
    };
    // Boxes 1 and 2 are joined by '*', and boxes 3 and 4 come after a '/'. An empty box drops its
    // operator as well, though "*m" shows the '*' is kept when only the first box is empty.
    for (const auto& c : cases)
        EXPECT_EQ(UnitExpression(c.boxes), c.expression);
}

TEST(WorkingArea, MarkedCellsWalkOnlyDownAndRight)
{
    const auto cell = [](int r, int c) { return std::to_string(r) + std::to_string(c); };
    // Cells are separated by tabs and each row ends with a newline.
    EXPECT_EQ(MarkedCellsText(0, 0, 1, 2, cell), "00\t01\t02\n10\t11\t12\n");
    // The first row comes after the last, so there is nothing to copy.
    EXPECT_EQ(MarkedCellsText(1, 0, 0, 2, cell), "");
    // The first column comes after the last: each row in range still gives its newline, but no
    // cells.
    EXPECT_EQ(MarkedCellsText(0, 2, 1, 0, cell), "\n\n");
    // Eight rows in view where they fit, else as many as fit.
    EXPECT_EQ(ResultListTopRow(8, 10), 0);
    EXPECT_EQ(ResultListTopRow(9, 10), 1);
    EXPECT_EQ(ResultListTopRow(9, 7), 2);
    EXPECT_EQ(ResultListTopRow(7, 7), 0);
    EXPECT_EQ(ResultListTopRow(3, 0), 2);
}

TEST(Captions, TextsByLanguage)
{
    EXPECT_EQ(CaptionText(Caption::Database, Language::German), "Da&tenbank");
    EXPECT_EQ(HelpFileName(Language::French), "convfra.hlp");
    EXPECT_EQ(UnknownUnitMessage(Language::English, "kmh", "Length").text, "There is no unit \"kmh\" in \"Length\".");
}
