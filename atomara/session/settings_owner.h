#pragma once
// A part of the program that keeps keys of atomara.ini: it takes them from the settings
// record when it is created and puts them back when the settings are saved.
#include "atomara/core/settings_record.h"

namespace atomara {

class SettingsOwner {
public:
    virtual ~SettingsOwner() = default;
    virtual void StoreSettings(AtomaraSettings& settings) const = 0;
};

} // namespace atomara
