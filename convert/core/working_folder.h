#pragma once
// The folder the converter works in: the unit data files and CONVERT.INI. On the first
// start (no CONVERT.INI yet) it receives the standard unit files the program ships.
#include <filesystem>
#include <optional>
#include <string>

namespace convert {

// The folder named on the command line, else "mensuro" in the user's data folder.
std::filesystem::path WorkingFolder(const std::optional<std::string>& named);

// Creates `work` and, when it holds no CONVERT.INI, copies each standard "<stem>.VAL"
// of `shipped` that it lacks. Names the first file that could not be copied.
struct SeedResult {
    std::error_code error;
    std::filesystem::path file;
};
SeedResult SeedWorkingFolder(const std::filesystem::path& work, const std::filesystem::path& shipped);

} // namespace convert
