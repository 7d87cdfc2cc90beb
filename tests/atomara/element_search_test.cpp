/*
 * Tests the search helpers: sorting and incremental matching of list entries, whole-word lookup,
 * and the property list that ranks elements by one numeric field and picks out a value range.
 * DensityData fills only the density fields and leaves '--' elsewhere; Symbols gives element n the
 * symbol S<n>.
 */
#include "atomara/core/element_search.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>
#include <map>

using namespace atomara;

TEST(ElementSearch, ListsSortAsAListBoxAndSearchIgnoresCase)
{
    std::vector<std::string> symbols = {"Ca - Calcium", "C - Carbon", "cd - lower", "Cl - Chlorine", "B - Boron"};
    SortAsListBox(symbols);
    // Case is ignored: lower-case 'cd' sorts between 'Ca' and 'Cl'.
    EXPECT_EQ(symbols, (std::vector<std::string>{"B - Boron", "C - Carbon", "Ca - Calcium", "cd - lower",
                                                 "Cl - Chlorine"}));
    // The index is that of the first entry beginning with the text in any case; empty text matches
    // index 0, and no match gives nullopt.
    EXPECT_EQ(IncrementalMatch(symbols, "c"), 1u); // " - " sorts before letters
    EXPECT_EQ(IncrementalMatch(symbols, "CD"), 3u);
    EXPECT_EQ(IncrementalMatch(symbols, ""), 0u);
    EXPECT_EQ(IncrementalMatch(symbols, "x"), std::nullopt);

    const std::vector<std::string> names = {"Hafnium - Hf", "Hassium - Hs", "Helium - He", "Holmium - Ho"};
    EXPECT_EQ(IncrementalMatch(names, "he"), 2u);
    EXPECT_EQ(EntryOfWord(names, "Helium"), 2u);
    EXPECT_EQ(EntryOfWord(names, "helium"), std::nullopt); // case counts here
    // The word before ' - ' is returned; text without that separator gives an empty string.
    EXPECT_EQ(FirstWord("Helium - He"), "Helium");
    EXPECT_EQ(FirstWord("Helium"), "");
}

namespace {

// Numeric field 24 (density) and display field 5 set per element; "--" elsewhere.
ElementData DensityData(const std::map<int, std::string>& values)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= kClassicElementCount; ++n)
        for (int f = 0; f < kFieldsPerElement; ++f) {
            const auto value = values.find(n);
            std::string line = "--";
            if (f == field::Density && value != values.end())
                line = value->second;
            if (f == field::DensityText && value != values.end())
                line = value->second + " d";
            lines.push_back(line);
        }
    return ElementData(std::move(lines));
}

std::vector<std::string> Symbols()
{
    // Index 0 stays empty, so that symbols[n] belongs to element n.
    std::vector<std::string> symbols(kClassicElementCount + 1);
    for (int n = 1; n <= kClassicElementCount; ++n)
        symbols[static_cast<std::size_t>(n)] = "S" + std::to_string(n);
    return symbols;
}

const ElementProperty& Density() { return kElementProperties[5]; }

} // namespace

TEST(ElementSearch, PropertyListIsOrderedAndKeepsEqualValuesByNumber)
{
    const ElementData data = DensityData({{3, "5"}, {4, "2"}, {7, "5"}, {8, "1.5"}, {9, "2"}, {20, "9"}, {21, "9"}});
    int busy = 0;
    const PropertyList list = BuildPropertyList(data, Symbols(), Density(), '.', [&busy] { ++busy; });
    // The callback ran once for this list.
    EXPECT_EQ(busy, 1);
    // Values sort as numbers, 1.5 before 2 and 9 last; equal values keep element order (4 before
    // 9, 3 before 7, 20 before 21), and elements with '--' are left out.
    EXPECT_EQ(list.values, (std::vector<std::string>{"1.5", "2", "2", "5", "5", "9", "9"}));
    EXPECT_EQ(list.entries, (std::vector<std::string>{"S8 - 1.5 d", "S4 - 2 d", "S9 - 2 d", "S3 - 5 d", "S7 - 5 d",
                                                      "S20 - 9 d", "S21 - 9 d"}));
}

TEST(ElementSearch, RangesIncludeTheirLimitsAndABadLimitIsNoRange)
{
    // Element 8 is written '1,5' to suit the ',' separator.
    const ElementData data = DensityData({{3, "5"}, {4, "2"}, {7, "5"}, {8, "1,5"}});
    const PropertyList list = BuildPropertyList(data, Symbols(), Density(), ',');
    // The sorted values are 1,5, 2, 5, 5, so 2 to 5 selects indexes 1 to 3 with both limits
    // included.
    EXPECT_EQ(EntriesInRange(list, "2", "5", ','), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(EntriesInRange(list, "5", "5", ','), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(EntriesInRange(list, "6", "7", ','), std::vector<std::size_t>{});
    // A limit that does not convert gives nullopt rather than an empty list.
    EXPECT_EQ(EntriesInRange(list, "abc", "5", ','), std::nullopt);
    EXPECT_EQ(EntriesInRange(list, "1", "5.5", ','), std::nullopt); // "." is no separator here
}

TEST(ElementSearch, AValueThatIsNoNumberStopsTheList)
{
    const ElementData data = DensityData({{3, "5"}, {4, "x"}});
    // 'x' throws EConvertError, while '--' is only left out.
    EXPECT_THROW(BuildPropertyList(data, Symbols(), Density(), '.'), platform::EConvertError);
}
