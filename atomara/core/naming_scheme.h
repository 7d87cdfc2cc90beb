#pragma once
// Names and symbols of elements 104 to 118 under the naming schemes the user can switch
// between. They replace what the data files say for those elements. The three older
// schemes named no element past 109: there they give the systematic names (Uun ...).
#include "atomara/core/element_data.h"

#include <optional>
#include <string>

namespace atomara {

enum class NamingScheme { IupacProvisional = 1, IupacRecommended = 2, AcsRecommended = 3, IupacCurrent = 4 };
constexpr int kNamingSchemeCount = 4;

constexpr int kFirstSchemeElement = 104;
constexpr int kLastSchemeElement = 118;

struct SchemeName {
    const char* symbol;
    const char* name;
};

// nullopt for elements outside 104..118, which every scheme leaves alone.
std::optional<SchemeName> NameUnderScheme(NamingScheme scheme, int n);

// Element n's name and symbol as the program shows them: the data file's, but the
// scheme's for 104..118.
struct ElementNames {
    std::string name;
    std::string symbol;
};
ElementNames NamesUnderScheme(const ElementData& data, NamingScheme scheme, int n);

// The caption of the scheme's item in View > Naming Scheme: "IUPAC - &Provisional".
const char* NamingSchemeCaption(NamingScheme scheme);

// The scheme of a "Naming Scheme" setting; anything but 1 to 4 gives scheme 1.
NamingScheme NamingSchemeFromSetting(int value);

} // namespace atomara
