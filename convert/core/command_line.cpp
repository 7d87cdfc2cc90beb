/*
 * Builds the converter's description for the shared folder-program reader and passes the arguments
 * to it. The reader's result is returned unchanged.
 */
#include "convert/core/command_line.h"

namespace convert {

platform::FolderCommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    // Built once at compile time, so every call hands the same description to the reader. The help
    // text covers the window mode, the --convert and --check modes, and the working folder.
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
        "From the command line, without a window:\n"
        "  mensuro --convert [--difference] [--data DIR] \"VALUE FROM\" TO\n"
        "      converts, e.g. mensuro --convert \"36 km/h\" m/s; without the units it\n"
        "      converts the lines VALUE FROM TO of standard input. A unit is one to four\n"
        "      symbols of the unit files (km/h, kg*m/s/s); Mass:t names the file. Two\n"
        "      temperature scales alone convert readings; --difference converts a\n"
        "      difference. DIR is the folder of unit files (the working folder).\n"
        "  mensuro --check [DIR | FILE]\n"
        "      checks that the factors of every unit file agree with each other.\n"
        "  Both print errors on standard error and exit with 1.\n"
        "\n"
        "Qt's own options, such as -platform, -style and -display, are understood too.\n"
        "The language is chosen in the program: Options > Language (Optionen > Sprache).\n",
        "working folder"};
    // `arguments` must already exclude the program path, as the header requires.
    return platform::ReadFolderCommandLine(arguments, kMensuro);
}

} // namespace convert
