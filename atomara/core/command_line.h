#pragma once
// atomara's command line: [OPTION]... [SETTINGS-FOLDER], read before any window.
#include "platform/core/command_line.h"

namespace atomara {

// `arguments` without the program path; `folder` is the settings folder.
platform::FolderCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

} // namespace atomara
