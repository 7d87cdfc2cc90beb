/*
 * Maps elements 104 to 118 to the symbol and name each naming scheme gives them, and falls back to
 * the data file everywhere else. The setting value serves directly as the enum value. The three
 * older schemes use that value less one as their row in the older table.
 */
#include "atomara/core/naming_scheme.h"

#include <array>

namespace atomara {
namespace {

// 15 entries, 104 to 118, indexed by n − kFirstSchemeElement.
constexpr int kSchemeElements = kLastSchemeElement - kFirstSchemeElement + 1;

// Elements 104 up to the classic table's last one, six of them as the rows show.
constexpr int kOlderSchemeElements = kClassicElementCount - kFirstSchemeElement + 1;

// Elements 104..109 under the three older schemes.
constexpr std::array<std::array<SchemeName, kOlderSchemeElements>, 3> kOlderSchemes = {{
    {{{"Unq", "Unnilquadium"}, {"Unp", "Unnilpentium"}, {"Unh", "Unnilhexium"},
      {"Uns", "Unnilseptium"}, {"Uno", "Unniloctium"}, {"Une", "Unnilenium"}}},
    {{{"Db", "Dubnium"}, {"Jl", "Joliotium"}, {"Rf", "Rutherfordium"},
      {"Bh", "Bohrium"}, {"Hn", "Hahnium"}, {"Mt", "Meitnerium"}}},
    {{{"Rf", "Rutherfordium"}, {"Ha", "Hahnium"}, {"Sg", "Seaborgium"},
      {"Ns", "Nielsbohrium"}, {"Hs", "Hassium"}, {"Mt", "Meitnerium"}}},
}};

// Elements 110..118 under the older schemes, none of which named them.
constexpr std::array<SchemeName, kCompleteElementCount - kClassicElementCount> kSystematicNames = {{
    {"Uun", "Ununnilium"}, {"Uuu", "Unununium"}, {"Uub", "Ununbium"}, {"Uut", "Ununtrium"}, {"Uuq", "Ununquadium"},
    {"Uup", "Ununpentium"}, {"Uuh", "Ununhexium"}, {"Uus", "Ununseptium"}, {"Uuo", "Ununoctium"},
}};

// The current names, one per element from 104 to 118 in order.
constexpr std::array<SchemeName, kSchemeElements> kCurrentNames = {{
    {"Rf", "Rutherfordium"}, {"Db", "Dubnium"}, {"Sg", "Seaborgium"}, {"Bh", "Bohrium"}, {"Hs", "Hassium"},
    {"Mt", "Meitnerium"}, {"Ds", "Darmstadtium"}, {"Rg", "Roentgenium"}, {"Cn", "Copernicium"},
    {"Nh", "Nihonium"}, {"Fl", "Flerovium"}, {"Mc", "Moscovium"}, {"Lv", "Livermorium"},
    {"Ts", "Tennessine"}, {"Og", "Oganesson"},
}};

} // namespace

std::optional<SchemeName> NameUnderScheme(NamingScheme scheme, int n)
{
    if (n < kFirstSchemeElement || n > kLastSchemeElement)
        return std::nullopt;
    if (scheme == NamingScheme::IupacCurrent)
        return kCurrentNames[static_cast<std::size_t>(n - kFirstSchemeElement)];
    // Past the classic table the older schemes share one list. Example: n = 110 gives index 0,
    // Uun.
    if (n > kClassicElementCount)
        return kSystematicNames[static_cast<std::size_t>(n - kClassicElementCount - 1)];
    // The row is scheme − 1. Example: AcsRecommended (3) with n = 105 gives row 2, column 1,
    // symbol Ha, name Hahnium.
    return kOlderSchemes[static_cast<std::size_t>(scheme) - 1][static_cast<std::size_t>(n - kFirstSchemeElement)];
}

ElementNames NamesUnderScheme(const ElementData& data, NamingScheme scheme, int n)
{
    // SchemeName holds the symbol before the name, while ElementNames holds the name first, hence
    // the named members.
    if (const auto renamed = NameUnderScheme(scheme, n))
        return {renamed->name, renamed->symbol};
    return {data.Field(n, field::Name), data.Field(n, field::Symbol)};
}

const char* NamingSchemeCaption(NamingScheme scheme)
{
    // IupacProvisional breaks out to the shared return, and any value outside the enum reaches
    // that return too.
    switch (scheme) {
    case NamingScheme::IupacRecommended: return "IUPAC - &Recommended";
    case NamingScheme::AcsRecommended: return "&ACS - Recommended";
    case NamingScheme::IupacCurrent: return "IUPAC - &Current (104-118)";
    case NamingScheme::IupacProvisional: break;
    }
    return "IUPAC - &Provisional";
}

NamingScheme NamingSchemeFromSetting(int value)
{
    // A setting of 0, 5 or anything negative gives IupacProvisional.
    return value >= 1 && value <= kNamingSchemeCount ? static_cast<NamingScheme>(value) : NamingScheme::IupacProvisional;
}

} // namespace atomara
