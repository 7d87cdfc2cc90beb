/*
 * Checks TrendDepths, which reads one numeric field of every element and ranks it from 1 for the
 * smallest value to MaxDepth for the largest. The ranking scales linearly and rounds halves to
 * even, and "--" gives -1. DataWith builds element data in which only field 25 varies, so each
 * case sets exactly the values being ranked. The flat depths and the order and fields of the
 * property menu are checked too.
 */
#include "atomara/core/trends.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>

using namespace atomara;

namespace {

// Element data whose field 25 holds the given text for each element (default "--").
ElementData DataWith(const std::function<std::string(int)>& value)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= kClassicElementCount; ++n)
        for (int f = 0; f < kFieldsPerElement; ++f)
            lines.push_back(f == 25 ? value(n) : "x");
    return ElementData(std::move(lines));
}

} // namespace

TEST(Trends, SmallestIsOneLargestIsMaxDepthMissingIsMinusOne)
{
    const auto data = DataWith([](int n) {
        if (n == 1) return std::string("10");
        if (n == 2) return std::string("30");
        if (n == 3) return std::string("20"); // exactly the middle: round(9.5) + 1
        if (n == 4) return std::string("10,5");
        return std::string("--");
    });
    // Depth is 1 + round((v - min) / (max - min) × (MaxDepth - 1)); for 20 between 10 and 30 that
    // is 1 + round(0.5 × 19) = 11. "10,5" reads with the comma as separator.
    const TileDepths depths = TrendDepths(data, 25, 20, ',');
    EXPECT_EQ(depths[1], 1);
    EXPECT_EQ(depths[2], 20);
    EXPECT_EQ(depths[3], 11);
    EXPECT_EQ(depths[4], 1); // 0.5 × 19 / 20 rounds to 0
    EXPECT_EQ(depths[5], -1);
    EXPECT_EQ(depths[109], -1);
}

TEST(Trends, HalvesRoundToEven)
{
    // Values 0..4 with MaxDepth 4 scale to v × 3 / 4: 0, 0.75, 1.5, 2.25, 3.
    const auto data = DataWith([](int n) { return n <= 5 ? std::to_string(n - 1) : std::string("--"); });
    const TileDepths depths = TrendDepths(data, 25, 4, '.');
    EXPECT_EQ(depths[1], 1);
    EXPECT_EQ(depths[2], 2);
    EXPECT_EQ(depths[3], 3); // the half 1.5 goes to the even 2
    EXPECT_EQ(depths[4], 3);
    EXPECT_EQ(depths[5], 4);
}

// Values near the largest doubles rank as smaller ones do, without overflow.
TEST(Trends, HugeValuesKeepTheirRanking)
{
    struct Case {
        const char* low;
        const char* middle;
        const char* high;
    };
    // Each middle value lies exactly halfway, so the depths must be 1, 11 and 21. In the last case
    // max - min itself would overflow a double.
    for (const Case& c : {Case{"0", "4.75E306", "9.5E306"}, Case{"-1.7E308", "0", "1.7E308"},
                          Case{"-1.7976931348623157E308", "0", "1.7976931348623157E308"}}) {
        const auto data = DataWith([&c](int n) {
            return std::string(n == 1 ? c.low : n == 2 ? c.middle : n == 3 ? c.high : "--");
        });
        const TileDepths depths = TrendDepths(data, 25, 21, '.');
        EXPECT_EQ(depths[1], 1) << c.high;
        EXPECT_EQ(depths[2], 11) << c.high;
        EXPECT_EQ(depths[3], 21) << c.high;
    }
}

TEST(Trends, DegenerateProperties)
{
    const TileDepths allMissing = TrendDepths(DataWith([](int) { return std::string("--"); }), 25, 20, '.');
    for (int n = 1; n <= kClassicElementCount; ++n)
        EXPECT_EQ(allMissing[static_cast<std::size_t>(n)], -1);

    // One value for everyone: no division by zero, every element in the middle.
    const TileDepths allEqual = TrendDepths(DataWith([](int n) { return n % 2 ? std::string("7") : std::string("--"); }),
                                            25, 20, '.');
    // A single distinct value leaves max - min at 0. That value is placed at 1 + round(0.5 × 19) =
    // 11, and the even elements stay missing.
    EXPECT_EQ(allEqual[1], 11);
    EXPECT_EQ(allEqual[2], -1);

    // A field that is neither a number nor "--" throws EConvertError instead of ranking as
    // missing.
    EXPECT_THROW(TrendDepths(DataWith([](int) { return std::string("abc"); }), 25, 20, '.'), platform::EConvertError);
    // Flat depths are 0, not the -1 that marks a missing value.
    EXPECT_EQ(FlatDepths()[57], 0);
}

TEST(Trends, MenuOrderAndFields)
{
    // Entries are checked by menu position, and each caption keeps its ampersand accelerator.
    EXPECT_STREQ(kElementProperties[0].caption, "Atomic &Radius");
    EXPECT_EQ(kElementProperties[0].numericField, 33);
    EXPECT_STREQ(kElementProperties[13].caption, "&Thermal Conductivity");
    EXPECT_EQ(kElementProperties[9].numericField, 27);
}
