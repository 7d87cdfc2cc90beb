#pragma once
// The list of up to ten custom data files in the slots of CONVERT.INI: slots 0 to k−1
// hold names in the order they were added, the rest are blank.
#include "convert/core/settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace convert {

enum class CustomNameCheck { Free, InUse, ListFull };

// In this order: a listed name (capitals compared) is in use; a full list refuses any
// other; a standard category's stem is in use too.
CustomNameCheck CheckNewCustomName(const SettingsRecord& record, std::string_view name);

// Puts the name into the first blank slot; its index, or nullopt when none is blank.
std::optional<std::size_t> AddCustomFile(SettingsRecord& record, std::string_view name);

// Every slot holding `name` becomes blank and those after it move up.
void RemoveCustomFile(SettingsRecord& record, std::string_view name);

// The first slot holding `oldName` gets `newName`; its index, or nullopt.
std::optional<std::size_t> RenameCustomFile(SettingsRecord& record, std::string_view oldName,
                                            std::string_view newName);

// The name a chosen file is listed under: what follows its last "\" or "/", without
// its last four characters, the first in capitals and the rest small:
// "C:\DATA\MYUNITS.VAL" gives "Myunits".
std::string StemOfChosenFile(std::string_view path);

} // namespace convert
