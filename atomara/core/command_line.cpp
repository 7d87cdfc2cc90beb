/*
 * Describes atomara's command line as a compile-time FolderProgram: its name, synopsis, help text
 * and a name for the positional folder argument. It then hands that description and the arguments
 * to platform::ReadFolderCommandLine, which does the parsing.
 */
#include "atomara/core/command_line.h"

namespace atomara {

platform::FolderCommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    // Being static constexpr, the description is fixed at compile time rather than rebuilt on each
    // call.
    static constexpr platform::FolderProgram kAtomara{
        "atomara", "atomara [OPTION]... [SETTINGS-FOLDER]",
        "Usage: atomara [OPTION]... [SETTINGS-FOLDER]\n"
        "An interactive periodic table of the elements 1 to 109, or today's complete\n"
        "table of 118 (View > Complete Table).\n"
        "\n"
        "The settings (atomara.ini) are kept in SETTINGS-FOLDER, which is created when\n"
        "it does not exist; without it in $XDG_CONFIG_HOME/atomara (normally\n"
        "~/.config/atomara).\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and end\n"
        "      --version  show the version and end\n"
        "\n"
        "Qt's own options, such as -platform, -style and -display, are understood too.\n"
        "F1 in any window opens its help.\n",
        "settings folder"};
    return platform::ReadFolderCommandLine(arguments, kAtomara);
}

} // namespace atomara
