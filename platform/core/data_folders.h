#pragma once
// Where a program finds the files it ships (element data, help, standard unit files)
// and where it keeps the user's own files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Beside the executable, as in a build tree, then <prefix>/share/<program> for an
// executable installed in <prefix>/bin (the install layout's data folder).
std::vector<std::filesystem::path> ShippedDataFolders(const std::filesystem::path& executableFolder,
                                                      std::string_view program);

// The first of `folders` that holds `file`; nullopt when none does.
std::optional<std::filesystem::path> FolderHolding(const std::vector<std::filesystem::path>& folders,
                                                   const std::filesystem::path& file);

// Names the missing file and every folder searched for it.
std::string MissingDataMessage(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders);

// $XDG_CONFIG_HOME and $XDG_DATA_HOME, or their defaults under $HOME; a relative value
// counts as unset, as the base directory rules say.
std::filesystem::path UserConfigFolder();
std::filesystem::path UserDataFolder();

} // namespace platform
