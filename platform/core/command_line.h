#pragma once
// A program's command line, read before any window exists: the program's own long
// options, the folder it names, and Qt's options, which pass through to the toolkit.
// --help and --version answer without a display and create nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ProgramOption {
    std::string_view name;      // "--help"
    std::string_view shortName; // "-h", or empty
    bool takesValue = false;    // "--data DIR" or "--data=DIR"
};

struct SplitArguments {
    std::vector<std::pair<std::string, std::string>> options; // the program's own, by long name, in order
    std::vector<std::string> operands;
    std::string error; // what is wrong with the line; empty when nothing
};

// Sorts `arguments` (without the program path) into the program's own options and
// operands. Qt's options and their values are passed over; "--" ends the options.
SplitArguments SplitCommandLine(const std::vector<std::string>& arguments, std::span<const ProgramOption> own);

// What to print, and the exit code to end with, instead of starting.
struct EarlyExit {
    int code = 0;
    std::string standardOutput;
    std::string standardError;
};

// The refusal of a wrong command line: the problem, the usage line and a pointer to
// --help on standard error, exit code 2.
EarlyExit UsageError(std::string_view program, std::string_view usage, std::string_view problem);

// "program 1.7.0" and the licence, for --version.
EarlyExit VersionAnswer(std::string_view program);

// The version of the package both programs come in.
std::string_view PackageVersion();

// A program whose command line is --help, --version and at most one folder.
struct FolderProgram {
    std::string_view name;       // "atomara"
    std::string_view usage;      // "atomara [OPTION]... [SETTINGS-FOLDER]"
    std::string_view help;       // the whole text of --help
    std::string_view folderWord; // "settings folder"
};
struct FolderCommandLine {
    std::optional<EarlyExit> exit;     // set: print it and end instead of starting
    std::optional<std::string> folder; // the folder named, if any
};
FolderCommandLine ReadFolderCommandLine(const std::vector<std::string>& arguments, const FolderProgram& program);

std::vector<std::string> ArgumentsOf(int argc, char** argv);

// Writes the texts and returns the exit code.
int Finish(const EarlyExit& answer);

} // namespace platform
