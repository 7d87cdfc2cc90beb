/*
 * Finds and removes damage in a settings record: a password field that no allowed password
 * enciphers to, and custom slots holding text that is no usable stem. FindSettingsDamage only
 * reports; WithoutDamage returns a repaired copy.
 */
#include "convert/core/settings_check.h"

#include "convert/core/custom_files.h"
#include "convert/core/password.h"

namespace convert {

SettingsDamage FindSettingsDamage(const SettingsRecord& record)
{
    SettingsDamage damage;
    damage.password = StoredPasswordState(record) == StoredPassword::Damaged;
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot) {
        std::string stored = StoredCustomFileStem(record, slot);
        // Free slots never count; only stored text that CustomFileStem rejects.
        if (!stored.empty() && CustomFileStem(record, slot).empty())
            damage.entries.push_back({slot, std::move(stored)});
    }
    return damage;
}

SettingsRecord WithoutDamage(SettingsRecord record)
{
    if (StoredPasswordState(record) == StoredPassword::Damaged)
        record.Password.assign(kPasswordWidth, ' ');
    std::vector<std::string> usable;
    for (std::size_t slot = 0; slot < kCustomFileSlots; ++slot)
        if (std::string stem = CustomFileStem(record, slot); !stem.empty())
            usable.push_back(std::move(stem));
    // Clearing every slot and adding the usable stems back in order closes the gaps.
    record.CustomFiles.fill(std::string(kCustomFileWidth, ' '));
    for (const std::string& stem : usable)
        AddCustomFile(record, stem);
    return record;
}

} // namespace convert
