#pragma once
// Names of unit data files: the rules a custom file's stem must keep, and file tests
// that ignore the case of names, as the files were named where case did not count.
#include <filesystem>
#include <string>
#include <string_view>

namespace convert {

enum class DosNameCheck { Acceptable, NotConforming, ContainsPeriod };

// The first rule that applies decides: 9 characters or more, a blank, a control
// character, a double quote or one of /[]|<>+=;, or a ":" at position 3 or later make
// a name NotConforming; then the first of ":", "\" and "." makes it NotConforming for
// ":" and "\", ContainsPeriod for ".". "*" and "?" pass. DosNameMessage has the texts.
DosNameCheck CheckDosName(std::string_view stem);

// A stem that names a file in the working folder and nowhere else: not empty, and
// CheckDosName accepts it (so no "/", "\", ".." or control character).
bool IsUsableCustomStem(std::string_view stem);

// True when `name` in `folder` is a file, not a folder; the name's case is ignored.
bool FileExists(const std::filesystem::path& folder, const std::string& name);

// True when `name` ends in ".VAL", in any letter case.
bool HasUnitFileExtension(std::string_view name);

} // namespace convert
