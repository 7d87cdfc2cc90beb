/*
 * Finds a file in a folder whose on-disk name may differ from the wanted name only in ASCII letter
 * case. The exact name is tried first, then each directory entry is compared ignoring case.
 * ResolveFileNoCase always yields a path, falling back to the name as given.
 */
#include "platform/core/file_lookup.h"

#include "platform/core/ascii_case.h"

#include <algorithm>
#include <system_error>

namespace platform {

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    const std::string& name)
{
    std::error_code error;
    const auto exact = folder / name;
    // The exact name is tried first: it is a single check, and it is enough on case-insensitive
    // filesystems and when the case already matches.
    if (std::filesystem::exists(exact, error))
        return exact;
    // An empty folder means the current directory, because iterating an empty path fails. An
    // unreadable folder gives nullopt.
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
    if (error)
        return std::nullopt;
    // The first case-insensitive match in the filesystem's listing order wins, so which of two
    // names differing only in case is returned is not fixed.
    for (const auto& entry : it)
        if (EqualIgnoringAsciiCase(entry.path().filename().string(), name))
            return folder / entry.path().filename();
    return std::nullopt;
}

std::filesystem::path ResolveFileNoCase(const std::filesystem::path& folder, const std::string& name)
{
    // When nothing matches, the name is returned as given, so a caller creating the file writes
    // folder/name.
    return FindFileNoCase(folder, name).value_or(folder / name);
}

} // namespace platform
