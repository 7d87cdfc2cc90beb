/*
 * Tests UnitSearchRank and FirstNameFound. UnitSearchRank ranks typed text against a unit's symbol
 * and long name, ignoring case and accents; a lower rank is a better match and none means no
 * match. FirstNameFound picks a category from a list of names.
 */
#include "convert/core/unit_search.h"

#include <gtest/gtest.h>

using namespace convert;

TEST(UnitSearch, FindsBySymbolOrLongNameAnywhereIgnoringCaseAndAccents)
{
    struct Case {
        const char* name;
        const char* symbol;
        const char* longName;
        const char* typed;
        std::optional<int> rank;
    };
    // From the cases: 0 for the exact symbol after trimming blanks, 1 for the symbol in another
    // case, 2 for the start of the symbol, 3 for the start of any word of the long name (after a
    // blank or hyphen), 4 inside the symbol, 5 inside a word.
    const Case cases[] = {
        {"symbol itself", "psi", "pound-force per square inch", "psi", 0},
        {"blanks around", "psi", "pound-force per square inch", " psi ", 0},
        {"symbol in other case", "psi", "pound-force per square inch", "PSI", 1},
        {"symbol begins", "inHg", "inch of mercury", "inh", 2},
        {"word of the long name", "psi", "pound-force per square inch", "pound", 3},
        {"later word of the long name", "psi", "pound-force per square inch", "Inch", 3},
        {"word after a hyphen", "psi", "pound-force per square inch", "force", 3},
        {"inside the symbol", "mmHg", "millimetre of mercury", "Hg", 4},
        {"inside a word", "psi", "pound-force per square inch", "quare", 5},
        {"accent typed, none held", "m", "metre", "m\xE8tre", 3},
        {"accent held, none typed", "\xB5m", "microm\xE8tre", "metre", 5},
        {"capital accent held", "Ohm", "\xC9lectron", "elec", 3},
        {"non-ASCII symbol begins", "\xB5m", "micrometre", "\xB5", 2},
        {"degree sign", "\xB0" "C", "degree Celsius", "\xB0" "c", 1},
        {"empty finds all", "m", "metre", "", 0},
        {"not there", "psi", "pound-force per square inch", "bar", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitSearchRank(c.symbol, c.longName, c.typed), c.rank) << c.name;
}

TEST(UnitSearch, CategoryNamesFoundFromTheStartBeforeInside)
{
    const std::vector<std::string> names = {"Length", "Area", "Dynamic viscosity", "Kinematic viscosity",
                                            "Temp\xE9rature", "Pressure"};
    struct Case {
        const char* typed;
        int index;
    };
    // A name that starts with the text beats an earlier one that only contains it ("kin");
    // otherwise the first name containing it wins ("re" gives Area). Empty text finds nothing
    // here, unlike UnitSearchRank.
    const Case cases[] = {{"len", 0}, {"AREA", 1}, {"visc", 2}, {"kin", 3}, {"re", 1},
                          {"temperature", 4}, {"ss", 5}, {"", -1}, {"xyz", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(FirstNameFound(names, c.typed), c.index) << c.typed;
}
