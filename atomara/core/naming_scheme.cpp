#include "atomara/core/naming_scheme.h"

#include <array>

namespace atomara {
namespace {

constexpr int kSchemeElements = kLastSchemeElement - kFirstSchemeElement + 1;

constexpr std::array<std::array<SchemeName, kSchemeElements>, 3> kSchemes = {{
    {{{"Unq", "Unnilquadium"}, {"Unp", "Unnilpentium"}, {"Unh", "Unnilhexium"},
      {"Uns", "Unnilseptium"}, {"Uno", "Unniloctium"}, {"Une", "Unnilenium"}}},
    {{{"Db", "Dubnium"}, {"Jl", "Joliotium"}, {"Rf", "Rutherfordium"},
      {"Bh", "Bohrium"}, {"Hn", "Hahnium"}, {"Mt", "Meitnerium"}}},
    {{{"Rf", "Rutherfordium"}, {"Ha", "Hahnium"}, {"Sg", "Seaborgium"},
      {"Ns", "Nielsbohrium"}, {"Hs", "Hassium"}, {"Mt", "Meitnerium"}}},
}};

} // namespace

std::optional<SchemeName> NameUnderScheme(NamingScheme scheme, int n)
{
    if (n < kFirstSchemeElement || n > kLastSchemeElement)
        return std::nullopt;
    return kSchemes[static_cast<std::size_t>(scheme) - 1][static_cast<std::size_t>(n - kFirstSchemeElement)];
}

ElementNames NamesUnderScheme(const ElementData& data, NamingScheme scheme, int n)
{
    if (const auto renamed = NameUnderScheme(scheme, n))
        return {renamed->name, renamed->symbol};
    return {data.Field(n, field::Name), data.Field(n, field::Symbol)};
}

const char* NamingSchemeCaption(NamingScheme scheme)
{
    switch (scheme) {
    case NamingScheme::IupacRecommended: return "IUPAC - &Recommended";
    case NamingScheme::AcsRecommended: return "&ACS - Recommended";
    case NamingScheme::IupacProvisional: break;
    }
    return "IUPAC - &Provisional";
}

NamingScheme NamingSchemeFromSetting(int value)
{
    return value >= 1 && value <= 3 ? static_cast<NamingScheme>(value) : NamingScheme::IupacProvisional;
}

} // namespace atomara
