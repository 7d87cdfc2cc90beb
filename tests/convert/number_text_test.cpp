/*
 * Checks the number-to-text and text-to-number helpers against tables of inputs and their expected
 * results. FormatNumber is run with both separators: each expected text is written with a point,
 * and the comma form is derived from it. CommaToPoint and TextToNumber are checked on their own,
 * and once chained, which is the order that lets a comma-decimal entry reach the parser as a
 * point.
 */
#include "convert/core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace convert;

TEST(FormatNumber, FivePatternsWithEitherSeparator)
{
    // A case with no point in its text, such as "10000" or "", expects the same text for both
    // separators.
    struct Case { double value; const char* text; }; // text with "." as separator
    // Zero, negative zero and infinity all give empty text. Exponents carry a sign only when
    // negative and have three digits, as in "2.54e004" and "2.54e-002".
    const Case cases[] = {
        {0.5, ".5"},
        {2.54, "2.54"},
        {1234.5678901, "1234.56789"},
        {1.0 / 3, ".333333"},
        {0.0254, "2.54e-002"},
        {0.05, "5.e-002"},
        {25400, "2.54e004"},
        {123456789, "1.234568e008"},
        {10000, "10000"},
        {10000.5, "1.00005e004"},
        {-3, "-3"},
        {0, ""},
        {-0.0, ""},
        {5.0, "5"},
        {0.1, ".1"},
        {-0.05, "-5.e-002"},
        {-1234.5, "-1234.5"},
        {9999.9999999, "10000."},      // the separator stays when no decimal is left
        {0.09999999999, "1.e-001"},    // rounding carries into the exponent
        {99999999, "1.e008"},
        {1.0000005, "1.000001"},       // a half as typed rounds away from zero
        {1e-300, "1.e-300"},
        {1.5e300, "1.5e300"},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, '.'), c.text) << c.value;
        std::string withComma = c.text;
        // Each expected text holds at most one point, so replacing every point only swaps the
        // separator: "2.54e-002" becomes "2,54e-002".
        std::ranges::replace(withComma, '.', ',');
        EXPECT_EQ(FormatNumber(c.value, ','), withComma) << c.value;
    }
}

TEST(CommaToPoint, OnlyTheFirstComma)
{
    struct Case { const char* text; const char* result; };
    // Only the first comma becomes a point, so "1,000,5" yields "1.000,5". Text without a comma,
    // including empty text, comes back unchanged.
    const Case cases[] = {
        {"1,5", "1.5"}, {"1,000,5", "1.000,5"}, {"1.5", "1.5"}, {",5", ".5"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommaToPoint(c.text), c.result) << c.text;
}

TEST(TextToNumber, LongestLeadingNumberSkippingBlanks)
{
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case { const char* text; double value; };
    // Blanks, tabs and newlines are skipped anywhere, and reading stops at the first character
    // that cannot extend a number. Text with no digit read gives zero. A dangling exponent marker
    // is dropped, as "2E" and "2E+x" give 2, and neither hex prefix is read.
    const Case cases[] = {
        {"1.5", 1.5},
        {"1.000,5", 1},
        {"abc", 0},
        {"2.5E3", 2500},
        {"2.5e-3", 0.0025},
        {"", 0},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"+7", 7},
        {" - 1 2 . 5 ", -12.5},
        {"\t3\n4", 34},
        {"3 E 2", 300},
        {"2E", 2},
        {"2E+x", 2},
        {"12abc", 12},
        {"1.2.3", 1.2},
        {"-", 0},
        {".", 0},
        {"&H10", 0},
        {"0x10", 0},
        {"1E999", infinity},
        {"-1E999", -infinity},
        {"1E-999", 0},
        {"0.0001E-320", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
    // The parser stops at a comma, as the "1.000,5" case shows, so comma input is turned to a
    // point first.
    EXPECT_EQ(TextToNumber(CommaToPoint("1,5")), 1.5);

    // Out of range either way, an exponent with leading zeros counts by its value.
    EXPECT_EQ(TextToNumber("1" + std::string(320, '0') + "E-0000001"), infinity);
    // The 330 zeros put the digit at 1e-331, and the exponent read as +1 lifts it only to 1e-330,
    // below the smallest double, so the result is zero.
    EXPECT_EQ(TextToNumber("0." + std::string(330, '0') + "1E+0000001"), 0);
    // An exponent padded with many leading zeros still reads as 2, giving 100.
    EXPECT_EQ(TextToNumber("1E+00000000000000002"), 100);
    // A negative exponent of a trillion gives zero.
    EXPECT_EQ(TextToNumber("1E-1000000000000"), 0);
}
