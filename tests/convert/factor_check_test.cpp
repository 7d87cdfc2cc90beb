/*
 * Checks that CheckFactors reports each conversion factor of a unit table that contradicts the
 * others, and that DisagreementText words each report. A four-unit metric table built in code is
 * changed case by case. The texts of its reports are then compared, in order, with the expected
 * ones. Every standard unit file read from the data folder must give no report at all.
 */
#include "convert/core/categories.h"
#include "convert/core/factor_check.h"
#include "convert/core/unit_file_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace convert;

namespace {

// m, dm, cm, mm: Factors(i, j) = 10^(j - i).
UnitTable Metres()
{
    // Units are numbered from 1, and Factors[i][j] is how many of unit j make one unit i:
    // Factors[2][4] = 10^(4-2) = 100 mm in one dm, Factors[4][1] = 10^-3 m in one mm.
    UnitTable table;
    table.UnitCount = 4;
    const char* names[] = {"m", "dm", "cm", "mm"};
    for (int i = 1; i <= 4; ++i) {
        // Each unit's name goes into both UnitNames and ColumnNames, so the reports can use
        // either.
        table.UnitNames[i] = table.ColumnNames[i] = names[i - 1];
        for (int j = 1; j <= 4; ++j)
            table.Factors[i][j] = std::pow(10.0, j - i);
    }
    return table;
}

// The texts keep the order in which CheckFactors returns its findings, so every expectation below
// also fixes that order.
std::vector<std::string> Texts(const UnitTable& table)
{
    std::vector<std::string> texts;
    for (const FactorDisagreement& found : CheckFactors(table))
        texts.push_back(DisagreementText(table, found));
    return texts;
}

} // namespace

TEST(CheckFactors, NamesTheFactorsThatDisagree)
{
    struct Case {
        const char* name;
        std::function<void(UnitTable&)> change;
        std::vector<std::string> disagreements;
    };
    // A factor that differs from 0.001 only in its last digits is not reported, so the check
    // allows for rounding. When row 4 is doubled, the reports name the column entries (i, 4). Each
    // expected value comes from the reciprocal of the row entry, for example 1 / 0.002 = 500 mm.
    // Zero factors count as not yet entered and are skipped.
    const Case cases[] = {
        {"all agree", [](UnitTable&) {}, {}},
        {"last digits of 15 as the file stores them", [](UnitTable& t) { t.Factors[4][1] = 1.00000000000001e-3; }, {}},
        {"one mistyped factor is named alone", [](UnitTable& t) { t.Factors[1][3] = 101; },
         {"1 m = 101 cm, expected 100 cm"}},
        {"a factor and its reciprocal both wrong", [](UnitTable& t) { t.Factors[2][4] = 1000; t.Factors[4][2] = 0.001; },
         {"1 dm = 1000 mm, expected 100 mm", "1 mm = 0.001 dm, expected 0.01 dm"}},
        {"a row off as a whole contradicts its column",
         [](UnitTable& t) { for (int j = 1; j <= 3; ++j) t.Factors[4][j] *= 2; },
         {"1 m = 1000 mm, expected 500 mm from 1 mm = 0.002 m", "1 dm = 100 mm, expected 50 mm from 1 mm = 0.02 dm",
          "1 cm = 10 mm, expected 5 mm from 1 mm = 0.2 cm"}},
        {"a diagonal other than 1", [](UnitTable& t) { t.Factors[2][2] = 2; }, {"1 dm = 2 dm, expected 1 dm"}},
        {"factors not entered yet are left out", [](UnitTable& t) { t.Factors[1][3] = t.Factors[3][1] = t.Factors[4][4] = 0; },
         {}},
    };
    for (const auto& c : cases) {
        UnitTable table = Metres();
        c.change(table);
        // The case name is streamed so that a failure says which change caused it.
        EXPECT_EQ(Texts(table), c.disagreements) << c.name;
    }
}

// With only two units, neither factor can be confirmed by a third one. Each is judged against the
// other's reciprocal, so both are named: 1 / 11 is written as 0.0909090909090909.
TEST(CheckFactors, TwoUnitsThatDisagreeAreBothNamed)
{
    UnitTable table = Metres();
    table.UnitCount = 2;
    table.Factors[1][2] = 11;
    EXPECT_EQ(Texts(table), (std::vector<std::string>{"1 m = 11 dm, expected 10 dm", "1 dm = 0.1 m, expected 0.0909090909090909 m"}));
}

TEST(CheckFactors, StandardFilesAgree)
{
    // ASSERT stops at the first standard file that cannot be read, before its empty table could
    // pass the check.
    for (const StandardCategory& category : kStandardCategories) {
        UnitTable table;
        std::string stem = category.stem;
        ASSERT_TRUE(ReadUnitFile(table, stem, CONVERT_DATA_DIR)) << stem;
        EXPECT_EQ(Texts(table), std::vector<std::string>{}) << stem;
    }
}
