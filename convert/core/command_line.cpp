#include "convert/core/command_line.h"

namespace convert {

platform::FolderCommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    static constexpr platform::FolderProgram kMensuro{
        "mensuro", "mensuro [OPTION]... [WORKING-FOLDER]",
        "Usage: mensuro [OPTION]... [WORKING-FOLDER]\n"
        "An engineering unit converter, in German, English and French.\n"
        "\n"
        "The unit data files (*.VAL) and the settings (CONVERT.INI) are kept in\n"
        "WORKING-FOLDER; without it in $XDG_DATA_HOME/mensuro (normally\n"
        "~/.local/share/mensuro). A folder without CONVERT.INI receives the thirteen\n"
        "standard unit data files on the first start.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and end\n"
        "      --version  show the version and end\n"
        "\n"
        "Qt's own options, such as -platform, -style and -display, are understood too.\n"
        "The language is chosen in the program: Options > Language (Optionen > Sprache).\n",
        "working folder"};
    return platform::ReadFolderCommandLine(arguments, kMensuro);
}

} // namespace convert
