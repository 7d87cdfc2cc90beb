/*
 * Answers questions about the standard categories from one table: by exact stem for captions and
 * display names, and by stem in any ASCII letter case for the stems that custom files may not
 * take.
 */
#include "convert/core/categories.h"

#include "platform/core/ansi_text.h"
#include "platform/core/ascii_case.h"

#include <algorithm>

namespace convert {

const std::array<StandardCategory, 13> kStandardCategories = {{
    {"Length", {"&Länge", "&Length", "&Longueur"}},
    {"Area", {"&Fläche", "&Area", "&Surface"}},
    {"Volume", {"&Volumen", "&Volume", "&Volume"}},
    {"Mass", {"&Masse", "&Mass", "&Masse"}},
    {"Force", {"&Kraft", "&Force", "&Force"}},
    {"Pressure", {"Dr&uck", "P&ressure", "P&ression"}},
    {"Density", {"&Dichte", "&Density", "&Densité"}},
    {"Energy", {"&Energie", "&Energy", "&Energie"}},
    {"Power", {"Lei&stung", "&Power", "&Puissance"}},
    {"Temperat", {"&Temperatur", "&Temperature", "&Température"}},
    {"DynVisc", {"D&ynamische Viskosität", "D&ynamic viscosity", "Viscosité d&ynamique"}},
    {"KinVisc", {"K&inematische Viskosität", "K&inematic viscosity", "Viscosité &cinématique"}},
    {"Time", {"&Zeit", "&Time", "&Temps"}},
}};

const StandardCategory* FindStandardCategory(std::string_view stem)
{
    // The comparison is exact and case-sensitive, so "length" finds nothing here although
    // IsReservedStem reserves it.
    const auto found = std::ranges::find_if(kStandardCategories, [stem](const StandardCategory& c) { return c.stem == stem; });
    return found == kStandardCategories.end() ? nullptr : &*found;
}

std::string CategoryCaption(const StandardCategory& category, Language language)
{
    return platform::Utf8ToAnsi(category.captions.at(static_cast<std::size_t>(language)));
}

std::string CategoryDisplayName(std::string_view stem, Language language)
{
    const StandardCategory* standard = FindStandardCategory(stem);
    if (!standard)
        return std::string(stem);
    std::string caption = CategoryCaption(*standard, language);
    // Every "&" is removed, so "Dr&uck" becomes "Druck"; a custom stem such as "Masse" was
    // returned unchanged above.
    std::erase(caption, '&');
    return caption;
}

bool IsReservedStem(std::string_view stem)
{
    // Every standard stem is ASCII, so ASCII capitals are enough.
    return std::ranges::any_of(kStandardCategories, [stem](const StandardCategory& c) {
        // Whole stems are compared, so "Temperatur" is not reserved, though "temperat" is.
        return platform::EqualIgnoringAsciiCase(c.stem, stem);
    });
}

} // namespace convert
