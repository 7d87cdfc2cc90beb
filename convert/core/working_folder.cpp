/*
 * Chooses the working folder and prepares it: creates it, removes leftover temporaries of its own
 * files, then copies each missing standard unit file from the shipped folder.
 */
#include "convert/core/working_folder.h"

#include "convert/core/categories.h"
#include "convert/core/file_names.h"
#include "convert/core/settings.h"
#include "convert/core/unit_table.h"
#include "platform/core/ascii_case.h"
#include "platform/core/atomic_file.h"
#include "platform/core/data_folders.h"
#include "platform/core/file_errors.h"
#include "platform/core/file_lookup.h"
#include "platform/core/text_file.h"

namespace convert {
namespace {

// The filter that limits temporary cleanup to leftovers of unit files and the settings file.
bool IsOurFile(std::string_view name)
{
    return HasUnitFileExtension(name) || platform::EqualIgnoringAsciiCase(name, kSettingsFileName);
}

} // namespace

std::filesystem::path WorkingFolder(const std::optional<std::string>& named)
{
    // An empty name counts as no name.
    if (named && !named->empty())
        return *named;
    return platform::UserDataFolder() / "mensuro";
}

SeedResult PrepareWorkingFolder(const std::filesystem::path& work, const std::filesystem::path& shipped)
{
    SeedResult result;
    // The error_code overload reports failure without throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(work, result.error);
    if (result.error) {
        result.failure = SeedResult::Failure::CreateFolder;
        return result;
    }
    platform::RemoveStaleTemporaries(work, IsOurFile);
    for (const StandardCategory& category : kStandardCategories) {
        // fileName and shippedFile are set before each attempt, so a failure names the file
        // involved.
        result.fileName = std::string(category.stem) + kUnitFileExtension;
        // The lookup ignores case, and a file already present is kept as it is.
        if (platform::FindFileNoCase(work, result.fileName))
            continue;
        result.shippedFile = shipped / result.fileName;
        const auto bytes = platform::ReadFileBytes(result.shippedFile, result.error);
        if (!bytes) {
            result.failure = SeedResult::Failure::ReadShipped;
            return result;
        }
        // Another copy starting at the same moment may have seeded it meanwhile.
        result.error = platform::ReplaceFileIfUnchanged(work / result.fileName, platform::FileSnapshot::Missing(), *bytes);
        if (result.error && result.error != platform::FileError::ChangedOnDisk) {
            result.failure = SeedResult::Failure::WriteCopy;
            return result;
        }
    }
    // A fresh result is returned, so success carries no file name or error from the last loop
    // pass.
    return {};
}

} // namespace convert
