#pragma once
// The folder the converter works in: the unit data files and CONVERT.INI. It receives
// the standard unit files the program ships, each whole or not at all; a start that
// could not copy them all (a full disk) is completed by a later one.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace convert {

// The folder named on the command line, else "mensuro" in the user's data folder.
std::filesystem::path WorkingFolder(const std::optional<std::string>& named);

struct SeedResult {
    enum class Failure {
        None,
        CreateFolder, // the working folder cannot be made: nothing can work
        ReadShipped,  // a shipped file cannot be read
        WriteCopy,    // its copy cannot be written into the working folder
    };
    Failure failure = Failure::None;
    std::error_code error;
    std::string fileName;              // "Pressure.VAL"
    std::filesystem::path shippedFile; // where it was read from
};

// Creates `work`, removes what replacements killed midway left of its files
// ("Length.VAL.a1B2c3", "CONVERT.INI.Zz9Yy8") and copies each standard "<stem>.VAL" of
// `shipped` that `work` lacks. Stops at the first file that fails and names it.
SeedResult PrepareWorkingFolder(const std::filesystem::path& work, const std::filesystem::path& shipped);

} // namespace convert
