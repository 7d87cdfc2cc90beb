/*
 * Tests how element names come out under the four naming schemes. NameUnderScheme returns an
 * optional symbol and name pair for one scheme and atomic number. NamingSchemeFromSetting turns
 * the stored integer setting into a scheme. NamesUnderScheme merges a scheme with the names loaded
 * from the shipped data file, so elements the scheme does not cover keep the file's names.
 */
#include "atomara/core/naming_scheme.h"

#include <gtest/gtest.h>

using namespace atomara;

TEST(NamingScheme, NamesOfElements104To118)
{
    struct Case { NamingScheme scheme; int n; const char* symbol; const char* name; };
    const Case cases[] = {
        {NamingScheme::IupacProvisional, 104, "Unq", "Unnilquadium"},
        {NamingScheme::IupacProvisional, 109, "Une", "Unnilenium"},
        {NamingScheme::IupacRecommended, 104, "Db", "Dubnium"},
        {NamingScheme::IupacRecommended, 106, "Rf", "Rutherfordium"},
        {NamingScheme::IupacRecommended, 108, "Hn", "Hahnium"},
        {NamingScheme::AcsRecommended, 104, "Rf", "Rutherfordium"},
        {NamingScheme::AcsRecommended, 105, "Ha", "Hahnium"},
        {NamingScheme::AcsRecommended, 107, "Ns", "Nielsbohrium"},
        {NamingScheme::AcsRecommended, 109, "Mt", "Meitnerium"},
        {NamingScheme::IupacCurrent, 104, "Rf", "Rutherfordium"},
        {NamingScheme::IupacCurrent, 105, "Db", "Dubnium"},
        {NamingScheme::IupacCurrent, 108, "Hs", "Hassium"},
        {NamingScheme::IupacCurrent, 110, "Ds", "Darmstadtium"},
        {NamingScheme::IupacCurrent, 113, "Nh", "Nihonium"},
        {NamingScheme::IupacCurrent, 117, "Ts", "Tennessine"},
        {NamingScheme::IupacCurrent, 118, "Og", "Oganesson"},
        // The older schemes named nothing past 109: the systematic names stand there.
        {NamingScheme::IupacProvisional, 110, "Uun", "Ununnilium"},
        {NamingScheme::IupacRecommended, 114, "Uuq", "Ununquadium"},
        {NamingScheme::AcsRecommended, 118, "Uuo", "Ununoctium"},
    };
    // ASSERT_TRUE ends the test at the first empty result, so the dereferences of name below are
    // never reached for an empty optional.
    for (const auto& c : cases) {
        const auto name = NameUnderScheme(c.scheme, c.n);
        ASSERT_TRUE(name);
        EXPECT_STREQ(name->symbol, c.symbol);
        EXPECT_STREQ(name->name, c.name);
    }
    // The edges of the covered range: 103 is empty for both schemes tried, and 119 is empty under
    // IupacCurrent, so its names span 104 to 118.
    EXPECT_FALSE(NameUnderScheme(NamingScheme::AcsRecommended, 103));
    EXPECT_FALSE(NameUnderScheme(NamingScheme::IupacCurrent, 103));
    EXPECT_FALSE(NameUnderScheme(NamingScheme::IupacCurrent, 119));
}

TEST(NamingScheme, SettingOutsideOneToFourFallsBackToProvisional)
{
    // Settings 2, 3 and 4 map one to one onto the later schemes, while zero, negative and larger
    // values all give IupacProvisional.
    EXPECT_EQ(NamingSchemeFromSetting(2), NamingScheme::IupacRecommended);
    EXPECT_EQ(NamingSchemeFromSetting(3), NamingScheme::AcsRecommended);
    EXPECT_EQ(NamingSchemeFromSetting(4), NamingScheme::IupacCurrent);
    for (const int value : {0, 5, -1, 42})
        EXPECT_EQ(NamingSchemeFromSetting(value), NamingScheme::IupacProvisional) << value;
}

TEST(NamingScheme, OtherElementsKeepTheNamesOfTheDataFile)
{
    // The shipped file is loaded with '.' as its decimal separator.
    const ElementData data = ElementData::Load(SHIPPED_DATA_FILE, '.');
    struct Case { NamingScheme scheme; int n; const char* name; const char* symbol; };
    // Elements 26 and 103 lie below the scheme range, so their names come from the file; 104 under
    // AcsRecommended gives the same Rutherfordium and Rf that the scheme table yields.
    const Case cases[] = {
        {NamingScheme::AcsRecommended, 26, "Iron", "Fe"},
        {NamingScheme::IupacRecommended, 103, "Lawrencium", "Lr"},
        {NamingScheme::AcsRecommended, 104, "Rutherfordium", "Rf"},
    };
    for (const auto& c : cases) {
        const ElementNames names = NamesUnderScheme(data, c.scheme, c.n);
        EXPECT_EQ(names.name, c.name) << c.n;
        EXPECT_EQ(names.symbol, c.symbol) << c.n;
    }
}
