/*
 * Checks whether a custom file's stem keeps the old DOS naming rules, and tests file names without
 * regard to letter case. CheckDosName returns at the first rule that fails: "LONGNAME1" fails on
 * length, "my.unit" gives ContainsPeriod, and "a b" fails on its blank.
 */
#include "convert/core/file_names.h"

#include "platform/core/ascii_case.h"
#include "platform/core/file_lookup.h"

#include <algorithm>

namespace convert {

DosNameCheck CheckDosName(std::string_view stem)
{
    if (stem.size() >= 9)
        return DosNameCheck::NotConforming;
    if (stem.find_first_of("\"/[]|<>+=;, ") != std::string_view::npos)
        return DosNameCheck::NotConforming;
    if (std::any_of(stem.begin(), stem.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }))
        return DosNameCheck::NotConforming;
    // A colon at index 0 or 1 passes this test but is still rejected by the next one.
    if (const auto colon = stem.find(':'); colon != std::string_view::npos && colon >= 2)
        return DosNameCheck::NotConforming;
    if (const auto first = stem.find_first_of(":\\."); first != std::string_view::npos)
        return stem[first] == '.' ? DosNameCheck::ContainsPeriod : DosNameCheck::NotConforming;
    return DosNameCheck::Acceptable;
}

// An empty stem is refused even though CheckDosName would accept it.
bool IsUsableCustomStem(std::string_view stem) { return !stem.empty() && CheckDosName(stem) == DosNameCheck::Acceptable; }

bool FileExists(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    const auto path = platform::FindFileNoCase(folder, name);
    // Returns false if no entry matches in any letter case, or if its status cannot be read.
    return path && std::filesystem::is_regular_file(*path, error);
}

bool HasUnitFileExtension(std::string_view name)
{
    // Only the last four bytes are compared, ASCII letters without regard to case, so "length.val"
    // counts.
    return name.size() >= 4 && platform::EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".VAL");
}

} // namespace convert
