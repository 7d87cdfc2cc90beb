/*
 * Collects the standard unit files and the custom files the settings list, and indexes which files
 * hold each unit symbol. Load reads the standard files from the working folder or else the
 * fallback, then each usable custom stem not yet listed, then maps every unit name of each
 * readable table to file positions. Find resolves a symbol through that map, splitting
 * "stem:symbol" when the whole text is unknown.
 */
#include "convert/core/unit_catalogue.h"

#include "convert/core/categories.h"
#include "convert/core/settings.h"
#include "convert/core/unit_file_read.h"
#include "platform/core/ascii_case.h"
#include "platform/core/file_lookup.h"

#include <algorithm>

namespace convert {
namespace {

CatalogueFile ReadCatalogueFile(std::string stem, bool custom, const std::vector<std::filesystem::path>& folders)
{
    CatalogueFile file{std::move(stem), custom, {}, nullptr, {}};
    for (const auto& folder : folders) {
        // An empty folder, such as a fallback not given, is skipped.
        if (folder.empty())
            continue;
        const auto path = platform::FindFileNoCase(folder, file.stem + kUnitFileExtension);
        if (!path)
            continue;
        file.path = *path;
        auto table = std::make_unique<UnitTable>();
        std::string stem = file.stem;
        file.read = ReadUnitFile(*table, stem, folder);
        if (file.read)
            file.table = std::move(table);
        // The search stops at the first folder holding the file, even when reading it fails, so an
        // unreadable working copy hides the fallback.
        break;
    }
    return file;
}

} // namespace

UnitCatalogue UnitCatalogue::Load(const std::filesystem::path& folder, const std::filesystem::path& standardFallback)
{
    UnitCatalogue catalogue;
    for (const StandardCategory& category : kStandardCategories)
        catalogue.files_.push_back(ReadCatalogueFile(category.stem, false, {folder, standardFallback}));
    const SettingsRecord settings = ReadSettings(folder);
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot) {
        std::string stem = CustomFileStem(settings, slot);
        // Custom stems matching a file already listed, without regard to case, are skipped, so a
        // repeated slot is read once.
        const bool listed = std::ranges::any_of(catalogue.files_, [&](const CatalogueFile& file) {
            return platform::EqualIgnoringAsciiCase(file.stem, stem);
        });
        if (!stem.empty() && !listed)
            catalogue.files_.push_back(ReadCatalogueFile(std::move(stem), true, {folder}));
    }

    // File positions rise with f, so each symbol's list is ascending without repeats.
    for (int f = 0; f < static_cast<int>(catalogue.files_.size()); ++f) {
        const UnitTable* table = catalogue.files_[static_cast<std::size_t>(f)].table.get();
        for (int i = 1; table && i <= table->UnitCount; ++i) {
            auto& files = catalogue.filesBySymbol_[table->UnitNames[static_cast<std::size_t>(i)]];
            if (files.empty() || files.back() != f) // a name twice in one file is one unit: the first
                files.push_back(f);
        }
    }
    return catalogue;
}

UnitCatalogue::Match UnitCatalogue::Find(std::string_view symbol) const
{
    if (const auto found = filesBySymbol_.find(std::string(symbol)); found != filesBySymbol_.end())
        return {found->second, std::string(symbol)};
    // No file's stem holds ":", which the custom file dialog refuses.
    const std::size_t colon = symbol.find(':');
    if (colon == std::string_view::npos)
        return {{}, std::string(symbol)};
    const std::string_view stem = symbol.substr(0, colon);
    const std::string bare(symbol.substr(colon + 1));
    const auto holders = filesBySymbol_.find(bare);
    if (holders == filesBySymbol_.end())
        return {{}, bare};
    // The stem is compared without regard to case; only the first holder that matches is returned.
    for (const int f : holders->second)
        if (platform::EqualIgnoringAsciiCase(files_[static_cast<std::size_t>(f)].stem, stem))
            return {{f}, bare};
    // A known symbol in no file of that stem: no file, but the symbol without its prefix.
    return {{}, bare};
}

std::string UnitCatalogue::UnreadableFileNames() const
{
    std::string names;
    for (const CatalogueFile& file : files_) {
        if (file.table)
            continue;
        if (!names.empty())
            names += ", ";
        names += file.stem + kUnitFileExtension;
    }
    return names;
}

} // namespace convert
