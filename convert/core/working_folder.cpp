#include "convert/core/working_folder.h"

#include "convert/core/categories.h"
#include "convert/core/settings.h"
#include "platform/core/data_folders.h"
#include "platform/core/file_lookup.h"

namespace convert {

std::filesystem::path WorkingFolder(const std::optional<std::string>& named)
{
    if (named && !named->empty())
        return *named;
    return platform::UserDataFolder() / "mensuro";
}

SeedResult SeedWorkingFolder(const std::filesystem::path& work, const std::filesystem::path& shipped)
{
    std::error_code error;
    std::filesystem::create_directories(work, error);
    if (error)
        return {error, work};
    if (platform::FindFileNoCase(work, kSettingsFileName))
        return {};
    for (const StandardCategory& category : kStandardCategories) {
        const std::string name = std::string(category.stem) + ".VAL";
        if (platform::FindFileNoCase(work, name))
            continue;
        std::filesystem::copy_file(shipped / name, work / name, error);
        if (error)
            return {error, shipped / name};
    }
    return {};
}

} // namespace convert
