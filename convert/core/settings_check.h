#pragma once
// CONVERT.INI checked before use: a hand-edited, copied or damaged record must neither
// make the program write outside its folder nor lock the user out with a password
// nobody set.
#include "convert/core/settings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace convert {

struct SettingsDamage {
    struct Slot {
        std::size_t slot; // 0..9
        std::string text; // as stored, without its padding
    };
    bool password = false;   // bytes no allowed password enciphers to
    std::vector<Slot> entries; // entries that are no usable file name, skipped
    bool Any() const { return password || !entries.empty(); }
};

SettingsDamage FindSettingsDamage(const SettingsRecord& record);

// The record with the damage taken out: no password instead of a damaged one, the
// unusable entries dropped and the others closed up in their order. The language
// and every readable entry stay.
SettingsRecord WithoutDamage(SettingsRecord record);

} // namespace convert
