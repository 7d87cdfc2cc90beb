/*
 * Builds the list of folders where the program's shipped data is looked for, picks the first
 * folder that holds a given file, and words the error text when none does. It also resolves the
 * user's config and data folders from the XDG variables, falling back to folders under HOME. When
 * FolderHolding and MissingDataMessage get the same list, the message names exactly the folders
 * that were searched.
 */
#include "platform/core/data_folders.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path FromEnvironment(const char* variable, const char* defaultUnderHome)
{
    // An unset variable and one holding a relative path are treated alike: both fall through to
    // the default under HOME.
    const char* value = std::getenv(variable);
    if (value && std::filesystem::path(value).is_absolute())
        return value;
    // If HOME is unset or empty, the default goes under "/", so UserConfigFolder gives "/.config".
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/") / defaultUnderHome;
}

} // namespace

std::vector<std::filesystem::path> ShippedDataFolders(const std::filesystem::path& executableFolder,
                                                      std::string_view program)
{
    // lexically_normal folds the "." and ".." parts of the SHARE_FROM_BIN step without touching
    // the disk, so the path is searched and reported in plain form.
    return {executableFolder, (executableFolder / SHARE_FROM_BIN / program).lexically_normal()};
}

std::optional<std::filesystem::path> FolderHolding(const std::vector<std::filesystem::path>& folders,
                                                   const std::filesystem::path& file)
{
    for (const auto& folder : folders) {
        std::error_code error;
        // With the error_code overload, a folder that cannot be examined counts as not holding the
        // file instead of throwing, and the search goes on to the next folder.
        if (std::filesystem::exists(folder / file, error))
            return folder;
    }
    return std::nullopt;
}

std::string MissingDataMessage(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders)
{
    std::string message = "The file " + file.string() + " was not found. It belongs to the program's installation.\n\n"
                          "Searched in:";
    for (const auto& folder : folders)
        message += "\n" + folder.string();
    return message + "\n\nPlease reinstall the program.";
}

std::filesystem::path UserConfigFolder() { return FromEnvironment("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path UserDataFolder() { return FromEnvironment("XDG_DATA_HOME", ".local/share"); }

} // namespace platform
