/*
 * Checks the conversion arithmetic and the unit lookup. ConvertValue multiplies the value by the
 * factors of used rows one and two, divides by those of rows three and four, and fails on a
 * missing factor, a zero divisor or an overflow. Factors come from unit files read into a
 * UnitTable. ResolveRow names what stops a row from converting, and ExplainText describes a unit.
 */
#include "convert/core/categories.h"
#include "convert/core/conversion.h"
#include "convert/core/number_text.h"
#include "platform/core/ansi_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <limits>

using namespace convert;

TEST(ConvertValue, RowsOneAndTwoOverRowsThreeAndFour)
{
    const ConversionRow unused;
    const auto row = [](std::optional<double> factor) { return ConversionRow{true, factor}; };
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        const char* name;
        double value;
        std::array<ConversionRow, kConversionRows> rows;
        std::optional<double> result;
    };
    // Worked cases: 36 × 1000 / 3600 = 10 and 3 × 2 × 5 / 10 / 0.5 = 6. The largest double times
    // 10 overflows before the division by 100 could bring it back.
    const Case cases[] = {
        {"no row used: the value itself", 2.5, {unused, unused, unused, unused}, 2.5},
        {"km/h to m/s", 36, {row(1000), unused, row(3600), unused}, 10},
        {"all four rows", 3, {row(2), row(5), row(10), row(0.5)}, 6},
        {"a factor of 0 above the bar", 7, {row(0), unused, row(2), unused}, 0},
        {"a factor of 0 below the bar", 7, {row(1), unused, row(0), unused}, std::nullopt},
        {"a value of 0 still divides", 0, {unused, unused, unused, row(0)}, std::nullopt},
        {"an unused row's factor does not count", 7, {unused, unused, ConversionRow{false, 0.0}, unused}, 7},
        {"a unit that was not found", 7, {unused, row(std::nullopt), unused, unused}, std::nullopt},
        {"an unused row without a factor", 7, {ConversionRow{false, std::nullopt}, unused, unused, unused}, 7},
        {"left to right: overflow before the division", huge, {row(10), unused, row(100), unused}, std::nullopt},
        {"overflow", huge, {row(2), unused, unused, unused}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertValue(c.value, c.rows), c.result) << c.name;
}

TEST(ConvertValue, KilometresPerHourFromTheStandardFiles)
{
    // As Calculate does it: every used row reads its category's file afresh.
    UnitTable table;
    const auto factor = [&](std::string stem, const char* in, const char* out) {
        EXPECT_TRUE(ReadUnitFile(table, stem, CONVERT_DATA_DIR)) << stem;
        return ConversionRow{true, LookUpFactor(table, in, out)};
    };
    const auto result = ConvertValue(36, {factor("Length", "km", "m"), {}, factor("Time", "h", "s"), {}});
    ASSERT_TRUE(result);
    // A whole result is written without decimals.
    EXPECT_EQ(FormatNumber(*result, ','), "10");

    // An unknown output unit leaves the factor empty, and the whole conversion fails.
    const auto missing = ConvertValue(1, {factor("Length", "km", "zz"), {}, {}, {}});
    EXPECT_EQ(missing, std::nullopt);
}

TEST(ResolveRow, NamesWhatKeepsARowFromConverting)
{
    testsupport::TempFolder folder;
    // The copy is named in capitals, yet category "Length" still finds it. "Time" has no file in
    // this folder, so it is reported by its file name.
    std::filesystem::copy_file(std::filesystem::path(CONVERT_DATA_DIR) / "Length.VAL", folder.Path() / "LENGTH.VAL");
    UnitTable table;
    using Problem = RowResolution::Problem;
    struct Case { const char* category; const char* input; const char* output; Problem problem; const char* detail; };
    // An empty category still resolves, and reports its input unit as unknown.
    const Case cases[] = {
        {"Length", "km", "m", Problem::None, ""},
        {"Length", "kmh", "m", Problem::UnknownUnit, "kmh"},
        {"Length", "km", "zz", Problem::UnknownUnit, "zz"},
        {"Length", "km", "", Problem::MissingOutputUnit, ""},
        {"Time", "h", "s", Problem::UnreadableFile, "Time.VAL"},
        {"", "km", "m", Problem::UnknownUnit, "km"},
    };
    for (const auto& c : cases) {
        const RowResolution row = ResolveRow(table, folder.Path(), c.category, c.input, c.output);
        EXPECT_EQ(row.problem, c.problem) << c.category << " " << c.input << " " << c.output;
        if (c.problem == Problem::None) {
            EXPECT_DOUBLE_EQ(row.factor, 1000);
        }
        if (c.problem == Problem::UnknownUnit) {
            EXPECT_EQ(row.unknownUnit, c.detail);
        }
        if (c.problem == Problem::UnreadableFile) {
            EXPECT_EQ(row.fileName, c.detail);
        }
    }
    // Both answers come from the copied Length file; a unit not in it gives the fixed text.
    EXPECT_EQ(ExplainText(table, folder.Path(), "Length", "km"), "km stands for kilometre");
    EXPECT_EQ(ExplainText(table, folder.Path(), "Length", "furlongs"), "Explanation not found");
}
