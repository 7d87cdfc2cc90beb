#pragma once
// The converter's command line: [OPTION]... [WORKING-FOLDER], read before any window.
#include "platform/core/command_line.h"

namespace convert {

// `arguments` without the program path; `folder` is the working folder.
platform::FolderCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

} // namespace convert
