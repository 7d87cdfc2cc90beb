#pragma once
// The unit files a typed conversion draws on, as the window's type lists offer them:
// the thirteen standard files in menu order, then the custom files CONVERT.INI lists.
// A unit is known by its symbol, the short name the unit boxes show (ANSI).
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace convert {

struct CatalogueFile {
    std::string stem;                 // "Length", or a custom file's stem as listed
    bool custom = false;
    std::filesystem::path path;       // where it was found; empty when it was not
    std::unique_ptr<UnitTable> table; // null when it was not found or not readable
    UnitFileRead read;                // what stopped the reading where `table` is null
};

class UnitCatalogue {
public:
    // Reads the files from `folder`. A standard file missing there is read from
    // `standardFallback` when one is given: a working folder the window has not yet
    // started in gets the shipped files then, and reading them in place gives what
    // the window would show.
    static UnitCatalogue Load(const std::filesystem::path& folder, const std::filesystem::path& standardFallback = {});

    const std::vector<CatalogueFile>& Files() const { return files_; }

    // The files holding `symbol` (indexes into Files()) and the symbol to look up in
    // them. A symbol that no file holds as written may name its file first, by its stem
    // without regard to case: "Time:a" is "a" of Time.VAL only.
    struct Match {
        std::vector<int> files;
        std::string symbol;
    };
    Match Find(std::string_view symbol) const;

    // "Energy.VAL, Power.VAL": the files that were not found or could not be read.
    std::string UnreadableFileNames() const;

private:
    std::vector<CatalogueFile> files_;
    std::unordered_map<std::string, std::vector<int>> filesBySymbol_;
};

} // namespace convert
