/*
 * Keeps the custom-file list in the record's CustomFiles slots. Each slot holds a name cut or
 * padded with blanks to kCustomFileWidth. Adding fills the first blank slot, removing moves the
 * remaining names to the front, and renaming replaces a name in place. Together these keep the
 * used slots ahead of the blank ones. Every lookup reads a slot back through CustomFileStem.
 */
#include "convert/core/custom_files.h"

#include "convert/core/categories.h"
#include "platform/core/ascii_case.h"

#include <vector>

namespace convert {
namespace {

std::string Slot(std::string_view name)
{
    // A longer name loses its tail, and a shorter one is padded with blanks to the slot's width.
    std::string slot(name.substr(0, kCustomFileWidth));
    slot.resize(kCustomFileWidth, ' ');
    return slot;
}

} // namespace

CustomNameCheck CheckNewCustomName(const SettingsRecord& record, std::string_view name)
{
    // Comparing names comes before the full-list test, so a listed name reports InUse even when
    // the list is full.
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        if (platform::EqualIgnoringAsciiCase(CustomFileStem(record, slot), name))
            return CustomNameCheck::InUse;
    // Checking only the last slot is enough because used slots are packed at the front.
    if (!CustomFileStem(record, kCustomFileSlots - 1).empty())
        return CustomNameCheck::ListFull;
    // Reached only while the list has room, so a full list reports ListFull even for a standard
    // stem.
    if (IsReservedStem(name))
        return CustomNameCheck::InUse;
    return CustomNameCheck::Free;
}

std::optional<std::size_t> AddCustomFile(SettingsRecord& record, std::string_view name)
{
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        if (CustomFileStem(record, slot).empty()) {
            record.CustomFiles[slot] = Slot(name);
            return slot;
        }
    return std::nullopt;
}

void RemoveCustomFile(SettingsRecord& record, std::string_view name)
{
    std::vector<std::string> kept;
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot) {
        const std::string stem = CustomFileStem(record, slot);
        // The comparison is exact here, unlike in CheckNewCustomName. The padded slot text is kept
        // as it is.
        if (!stem.empty() && stem != name)
            kept.push_back(record.CustomFiles[slot]);
    }
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        record.CustomFiles[slot] = slot < kept.size() ? kept[slot] : std::string(kCustomFileWidth, ' ');
}

std::optional<std::size_t> RenameCustomFile(SettingsRecord& record, std::string_view oldName,
                                            std::string_view newName)
{
    // Exact match, with capitals counted.
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        if (CustomFileStem(record, slot) == oldName) {
            record.CustomFiles[slot] = Slot(newName);
            return slot;
        }
    return std::nullopt;
}

std::string StemOfChosenFile(std::string_view path)
{
    // Either separator works, so both Windows and POSIX paths are accepted.
    const auto separator = path.find_last_of("\\/");
    std::string name(separator == std::string_view::npos ? path : path.substr(separator + 1));
    // Removes the last four characters whatever they are. A name of four characters or fewer
    // becomes empty.
    name.erase(name.size() >= 4 ? name.size() - 4 : 0);
    name = platform::AsciiLowercase(name);
    if (!name.empty())
        name[0] = platform::AsciiUpper(name[0]);
    return name;
}

} // namespace convert
