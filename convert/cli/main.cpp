// The converter's one command: conversions and the check of unit files are answered
// here, without loading any window library, so that they start as fast as a shell
// tool; everything else goes to the window program unchanged.
#include "convert/cli/arguments.h"
#include "convert/cli/commands.h"
#include "convert/core/command_line.h"
#include "platform/core/data_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The window program: relative paths are taken from this program's folder.
int StartWindowProgram(char* argv[])
{
    const std::filesystem::path window = ProgramFolder() / CONVERT_WINDOW_PROGRAM;
    execv(window.c_str(), argv);
    std::fprintf(stderr, "mensuro: cannot start %s: %s\n", window.c_str(), std::strerror(errno));
    return 1;
}

// The standard unit files the window program ships, for a working folder it has not
// seeded yet.
std::filesystem::path ShippedUnitFiles()
{
    const auto folders = platform::ShippedDataFolders(ProgramFolder(), "mensuro");
    const auto shipped = platform::FolderHolding(folders, std::filesystem::path("data") / "Length.VAL");
    return shipped ? *shipped / "data" : std::filesystem::path();
}

} // namespace

int main(int argc, char* argv[])
{
    using convert_cli::Arguments;
    const Arguments arguments = convert_cli::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.mode == Arguments::Mode::Window) {
        // --help, --version and a wrong option are answered here, without loading Qt.
        const auto commandLine = convert::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (commandLine.exit)
            return platform::Finish(*commandLine.exit);
        return StartWindowProgram(argv);
    }
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "mensuro: %s\n", arguments.error.c_str());
        return 1;
    }
    const convert_cli::DataFolder data = convert_cli::ChooseDataFolder(arguments, ShippedUnitFiles());
    if (arguments.mode == Arguments::Mode::Check)
        return convert_cli::RunCheck(data);
    return convert_cli::RunConversions(arguments, data);
}
