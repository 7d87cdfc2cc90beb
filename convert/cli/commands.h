#pragma once
// What the command line does itself: conversions and the check of unit files. Text
// on the command line and on the streams is UTF-8; the unit files are ANSI.
#include "convert/cli/arguments.h"

#include <filesystem>

namespace convert_cli {

// Where the unit files are read: --data's folder as it is, else the window's working
// folder, whose standard files come from the shipped ones (`shipped`) until the window
// has started there and copied them.
struct DataFolder {
    std::filesystem::path folder;
    std::filesystem::path standardFallback; // empty: none
    bool named = false;                     // given with --data or --check
};
DataFolder ChooseDataFolder(const Arguments& arguments, const std::filesystem::path& shipped);

// Exit codes: 0 when everything converted or agreed, 1 otherwise.
int RunConversions(const Arguments& arguments, const DataFolder& data);
int RunCheck(const DataFolder& data);

} // namespace convert_cli
