#pragma once
// A tool window keeps its own keys of atomara.ini: it takes them from the settings
// record when it is created and puts them back when the main window saves.
#include "atomara/core/settings_record.h"

namespace atomara {

class ToolWindow {
public:
    virtual ~ToolWindow() = default;
    virtual void StoreSettings(AtomaraSettings& settings) const = 0;
};

} // namespace atomara
