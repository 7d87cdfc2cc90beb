#include "convert/core/unit_matrix.h"

#include <gtest/gtest.h>

using namespace convert;

namespace {

UnitTable Table(std::initializer_list<const char*> names)
{
    UnitTable table;
    for (const char* name : names)
        EXPECT_TRUE(AppendUnit(table, name, ""));
    for (int i = 1; i <= table.UnitCount; ++i)
        table.Factors[i][i] = 1;
    return table;
}

} // namespace

// cm has just been added above m and mm, which know each other; 0.01 typed in row cm,
// column m completes both of cm's lines through m, the row below.
TEST(UnitMatrix, FillFromFactorInTheOrderOfItsDivisions)
{
    UnitTable table = Table({"cm", "m", "mm"});
    table.Factors[2][3] = 1000;
    table.Factors[3][2] = 0.001;
    table.Factors[1][2] = 0.01;
    FillFromFactor(table, 1, 2);
    EXPECT_EQ(table.Factors[2][1], 100);
    EXPECT_EQ(table.Factors[1][1], 1);
    EXPECT_EQ(table.Factors[1][2], 0.01);
    EXPECT_EQ(table.Factors[1][3], 10);
    EXPECT_EQ(table.Factors[3][1], 0.1);
    EXPECT_TRUE(AllFactorsKnown(table));
}

TEST(UnitMatrix, FillFromFactorUsesTheRowAboveForTheLastAndDoesNothingWithoutAReference)
{
    UnitTable table = Table({"a", "b", "c"});
    table.Factors[1][2] = 2;
    table.Factors[2][1] = 0.5;
    table.Factors[3][1] = 4; // the last row: b is its reference, and b knows a
    FillFromFactor(table, 3, 1);
    EXPECT_EQ(table.Factors[3][2], 8); // 1 c = 4 a = 8 b
    EXPECT_EQ(table.Factors[2][3], 0.125);

    UnitTable lone = Table({"a", "b", "c"});
    lone.Factors[1][3] = 7; // b has no factor for c yet
    FillFromFactor(lone, 1, 3);
    EXPECT_EQ(lone.Factors[3][1], 1.0 / 7);
    EXPECT_EQ(lone.Factors[1][2], 0);

    UnitTable diagonal = Table({"a", "b"});
    diagonal.Factors[1][1] = 5; // typed into its own column: it completes nothing
    FillFromFactor(diagonal, 1, 1);
    EXPECT_EQ(diagonal.Factors[1][1], 1);
    EXPECT_EQ(diagonal.Factors[1][2], 0);
}

TEST(UnitMatrix, RemovingAUnitKeepsEveryOtherFactor)
{
    UnitTable table = Table({"km", "m", "cm", "mm"});
    const double metres[] = {0, 1000, 1, 0.01, 0.001};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            table.Factors[i][j] = metres[i] / metres[j];
    table.LongNames[3] = "centimetre";
    RemoveUnit(table, 2);
    ASSERT_EQ(table.UnitCount, 3);
    EXPECT_EQ(table.UnitNames[2], "cm");
    EXPECT_EQ(table.ColumnNames[2], "cm");
    EXPECT_EQ(table.LongNames[2], "centimetre");
    EXPECT_EQ(table.UnitNames[4], "");
    EXPECT_DOUBLE_EQ(table.Factors[1][2], 100000); // km in cm
    EXPECT_DOUBLE_EQ(table.Factors[3][1], 0.000001); // mm in km
    EXPECT_EQ(table.Factors[4][1], 0);
    RemoveUnit(table, 1);
    RemoveUnit(table, 1);
    RemoveUnit(table, 1);
    EXPECT_EQ(table.UnitCount, 0);
}

TEST(UnitMatrix, AFullTableTakesNoMoreUnits)
{
    UnitTable table;
    for (int i = 1; i <= kMaxUnits; ++i)
        ASSERT_TRUE(AppendUnit(table, "u" + std::to_string(i), ""));
    EXPECT_FALSE(AppendUnit(table, "one more", ""));
    EXPECT_EQ(table.UnitCount, kMaxUnits);
    EXPECT_EQ(LastUnitNamed(table, "u7"), 7);
    EXPECT_FALSE(AllFactorsKnown(table));
}

TEST(UnitMatrix, NamesAFileCanHold)
{
    EXPECT_EQ(CheckUnitName("km, really"), UnitNameProblem::None);
    EXPECT_EQ(CheckUnitName("in\""), UnitNameProblem::Quote);
    EXPECT_EQ(CheckUnitName("a\nb"), UnitNameProblem::LineBreak);
    EXPECT_EQ(CheckUnitName("a\rb"), UnitNameProblem::LineBreak);
}
