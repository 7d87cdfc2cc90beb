#pragma once
// The thirteen standard categories: one table holds each one's file stem and its
// captions in the three languages, in menu order. A category is known everywhere by
// the stem of its data file, which no custom file may share (the reserved stems), so
// a custom file named like another language's caption ("Masse", "Zeit") stays itself.
#include "convert/core/messages.h"

#include <array>
#include <string>
#include <string_view>

namespace convert {

struct StandardCategory {
    const char* stem;                    // data file "<stem>.VAL"
    std::array<const char*, 3> captions; // German, English, French; UTF-8, with "&"
};

extern const std::array<StandardCategory, 13> kStandardCategories;

// The standard category with exactly this stem; null for a custom file's stem.
const StandardCategory* FindStandardCategory(std::string_view stem);

// The menu caption of a standard category in `language`, ANSI, with its "&".
std::string CategoryCaption(const StandardCategory& category, Language language);

// What the user reads for a category: a standard category's caption without "&",
// a custom file's stem as it is. ANSI.
std::string CategoryDisplayName(std::string_view stem, Language language);

// True when `stem` in capitals is the stem of a standard category ("LENGTH", "TEMPERAT").
bool IsReservedStem(std::string_view stem);

} // namespace convert
