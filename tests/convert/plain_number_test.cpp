/*
 * Checks the plain number text used for results, the parsing of typed numbers, and the splitting
 * of a request into value, source unit and target unit. FormatPlainNumber and ReadPlainNumber are
 * tested over tables of cases. The request tests feed either a list of words or one line.
 * RequestOutcome carries either a request or an error text, so the error tests compare the exact
 * message.
 */
#include "convert/core/conversion_request.h"
#include "convert/core/plain_number.h"

#include <gtest/gtest.h>

#include <limits>

using namespace convert;

TEST(FormatPlainNumber, FifteenDigitsPlainUnderTwentyTwoCharacters)
{
    struct Case { double value; const char* text; };
    // Values get up to 15 significant digits, rounded, and stay plain while the text has at most
    // 21 characters, sign included; beyond that comes exponent form, where a positive exponent
    // carries a plus sign ("1e+21") and a negative one its minus ("1.23456789012345e-7"); negative
    // zero prints as "0" and infinity as empty text.
    const Case cases[] = {
        {10, "10"},
        {0.0689475729316836, "0.0689475729316836"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},          // rounded, not cut
        {-1500, "-1500"},
        {0, "0"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},         // 21 characters: still plain
        {1e21, "1e+21"},
        {-1e20, "-1e+20"},                       // the sign counts
        {0.000001, "0.000001"},
        {1.23456789012345e-7, "1.23456789012345e-7"},
        {9.4607304725808e27, "9.4607304725808e+27"},
        {123456789.123456789, "123456789.123457"},
        {0.1 + 0.2, "0.3"},                      // 15 digits hide the binary fraction
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlainNumber(c.value), c.text) << c.text;
}

TEST(ReadPlainNumber, PointOrCommaAndNothingElse)
{
    struct Case { const char* text; std::optional<double> value; };
    // A point or a comma may serve as the decimal separator, but not both, and neither may group
    // thousands. An exponent is allowed. Overflowing values, "inf" and trailing letters make the
    // whole text invalid.
    const Case cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"-40", -40}, {"+2", 2}, {".5", 0.5}, {"5.", 5},
        {"2.5E3", 2500}, {"2,5e-3", 0.0025},
        {"1.000,5", std::nullopt}, {"1,000.5", std::nullopt}, {"1,5,", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"1e999", std::nullopt}, {"inf", std::nullopt},
        {"12km", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadPlainNumber(c.text), c.value) << c.text;
}

TEST(ConversionRequest, WordsAndLines)
{
    struct Case {
        const char* name;
        std::vector<std::string> words; // empty: read `line`
        const char* line;
        ConversionRequest request;
    };
    // When the unit follows the number directly, the number is split off the front of the word; an
    // e followed by a letter starts the unit ("5eV"), while an e followed by digits is an exponent
    // ("5e3"). In a line, blanks separate fields unless the text is quoted or the fields are
    // separated by tabs.
    const Case cases[] = {
        {"value and unit in one word", {"36 km/h", "m/s"}, "", {"36", "km/h", "m/s"}},
        {"three words", {"36", "km/h", "m/s"}, "", {"36", "km/h", "m/s"}},
        {"value against its unit", {"36km/h", "m/s"}, "", {"36", "km/h", "m/s"}},
        {"a decimal comma", {"1,5 km", "m"}, "", {"1,5", "km", "m"}},
        {"an e that starts a unit", {"5eV", "J"}, "", {"5", "eV", "J"}},
        {"an exponent", {"5e3 m", "km"}, "", {"5e3", "m", "km"}},
        {"a unit with blanks", {"1 fl oz (US)", "ml"}, "", {"1", "fl oz (US)", "ml"}},
        {"quotes around a unit", {"1 \"fl oz (US)\"", "ml"}, "", {"1", "fl oz (US)", "ml"}},
        {"a line", {}, "36 km/h m/s", {"36", "km/h", "m/s"}},
        {"a line with blanks in quotes", {}, "1 \"fl oz (US)\"  \"gal (imp)\"", {"1", "fl oz (US)", "gal (imp)"}},
        {"a line of tab-separated fields", {}, "1\tfl oz (US)\tml ", {"1", "fl oz (US)", "ml"}},
        {"a negative temperature", {}, "-40 \xC2\xB0" "C \xC2\xB0" "F", {"-40", "\xC2\xB0" "C", "\xC2\xB0" "F"}},
    };
    for (const auto& c : cases) {
        // An empty word list selects the line form; the error text is streamed so that a failed
        // case says why.
        const RequestOutcome outcome = c.words.empty() ? RequestFromLine(c.line) : RequestFromWords(c.words);
        ASSERT_TRUE(outcome.request) << c.name << ": " << outcome.error;
        EXPECT_EQ(outcome.request->value, c.request.value) << c.name;
        EXPECT_EQ(outcome.request->from, c.request.from) << c.name;
        EXPECT_EQ(outcome.request->to, c.request.to) << c.name;
    }
}

TEST(ConversionRequest, SaysWhatIsWrong)
{
    struct Case { std::vector<std::string> words; const char* line; const char* error; };
    // Each message quotes the word it concerns; when the target is missing, the last word is
    // quoted, whether it holds the unit alone or the value and unit together.
    const Case cases[] = {
        {{"abc km", "m"}, "", "\"abc\" is not a number"},
        {{"1.000,5", "km", "m"}, "", "\"1.000,5\" is not a number"},
        {{"36"}, "", "the unit of 36 is missing"},
        {{"36 km/h"}, "", "the unit to convert \"36 km/h\" into is missing"},
        {{"36", "km/h"}, "", "the unit to convert \"km/h\" into is missing"},
        {{}, "1 fl oz (US) ml", "too many words after \"1\": a unit with blanks goes in quotes"},
        {{}, "1 \"fl oz ml", "a quote is not closed"},
    };
    for (const auto& c : cases) {
        const RequestOutcome outcome = c.words.empty() ? RequestFromLine(c.line) : RequestFromWords(c.words);
        EXPECT_FALSE(outcome.request) << c.error;
        EXPECT_EQ(outcome.error, c.error);
    }
}
