/*
 * Sorts a program's arguments into its own options, its operands and the Qt options that pass
 * through, and builds the answers a program prints instead of starting. SplitCommandLine looks up
 * each dashed argument first among the program's own options through FindOwn, then among Qt's
 * tables through QtOptionKind, and stops at the first problem. ReadFolderCommandLine runs it with
 * a fixed --help/--version table and accepts at most one operand. ArgumentsOf supplies the vector
 * from argv, and Finish prints an EarlyExit and gives its exit code.
 */
#include "platform/core/command_line.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// The options QGuiApplication, QApplication and the xcb platform take off the command
// line themselves, with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title", "qwindowicon", "icon", "session", "display", "name", "style", "stylesheet",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};
// Matched as prefixes, so "--style=fusion" counts as one argument, while "-style fusion" goes
// through the table above and takes the next argument.
constexpr std::string_view kQtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// Whether `argument` is one of Qt's options, and whether Qt takes the next argument too.
enum class QtOption { None, Flag, WithValue };
// One or two leading dashes are stripped, so "-platform" and "--platform" are the same option.
QtOption QtOptionKind(std::string_view argument)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(2);
    else if (argument.starts_with("-"))
        argument.remove_prefix(1);
    else
        return QtOption::None;
    const auto contains = [argument](const auto& names) {
        return std::find(std::begin(names), std::end(names), argument) != std::end(names);
    };
    if (contains(kQtOptionsWithValue))
        return QtOption::WithValue;
    if (contains(kQtFlags))
        return QtOption::Flag;
    for (std::string_view prefix : kQtOptionsWithEquals)
        if (argument.starts_with(prefix))
            return QtOption::Flag;
    return QtOption::None;
}

// Matches the long name, or the short one when it is not empty. The first match wins, and the
// pointer refers into `own`.
const ProgramOption* FindOwn(std::span<const ProgramOption> own, std::string_view name)
{
    for (const ProgramOption& option : own)
        if (name == option.name || (!option.shortName.empty() && name == option.shortName))
            return &option;
    return nullptr;
}

} // namespace

SplitArguments SplitCommandLine(const std::vector<std::string>& arguments, std::span<const ProgramOption> own)
{
    SplitArguments split;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is an operand. Once "--" has been seen, every later argument is an operand, a
        // second "--" included.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            split.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only long options split at '=': "--data=DIR" is looked up as "--data", while "-d=x" is
        // looked up whole, misses, and ends as an unknown option.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        if (const ProgramOption* option = FindOwn(own, name)) {
            std::string value;
            if (equals != std::string::npos) {
                if (!option->takesValue) {
                    split.error = "option '" + std::string(option->name) + "' takes no value";
                    return split;
                }
                // The value may be empty: "--data=" gives "".
                value = argument.substr(equals + 1);
            } else if (option->takesValue) {
                if (i + 1 == arguments.size()) {
                    split.error = "option '" + std::string(option->name) + "' needs a value";
                    return split;
                }
                // The next argument is taken as the value even when it starts with a dash: "--data
                // --help" gives the value "--help".
                value = arguments[++i];
            }
            // Recorded under the long name, so "-h" is stored as "--help".
            split.options.emplace_back(option->name, value);
            continue;
        }
        switch (QtOptionKind(argument)) {
        case QtOption::WithValue:
            // When such an option comes last, i passes the end and the loop simply stops, so no
            // error is raised.
            ++i; // Qt takes the value too
            break;
        case QtOption::Flag:
            break;
        case QtOption::None:
            // What was gathered before the problem stays in `split`, but callers that check
            // `error` ignore it.
            split.error = "unknown option '" + argument + "'";
            return split;
        }
    }
    return split;
}

// Everything goes to standard error, and exit code 2 sets a wrong command line apart from other
// failures.
EarlyExit UsageError(std::string_view program, std::string_view usage, std::string_view problem)
{
    std::string text = std::string(program) + ": " + std::string(problem) + "\n";
    text += "Usage: " + std::string(usage) + "\n";
    text += "Try '" + std::string(program) + " --help' for more information.\n";
    return {2, {}, text};
}

EarlyExit VersionAnswer(std::string_view program)
{
    return {0,
            std::string(program) + " " + std::string(PackageVersion())
                + "\nLicence: GNU General Public License, version 3 or later.\n"
                  "This is free software: you are free to change and redistribute it.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n",
            {}};
}

FolderCommandLine ReadFolderCommandLine(const std::vector<std::string>& arguments, const FolderProgram& program)
{
    // "--version" has no short form, and FindOwn never matches an empty short name.
    static constexpr ProgramOption kOptions[] = {{"--help", "-h"}, {"--version", ""}};
    const SplitArguments split = SplitCommandLine(arguments, kOptions);
    if (!split.error.empty())
        return {UsageError(program.name, program.usage, split.error), std::nullopt};
    // The first of --help and --version wins: "--version --help" prints the version. A split error
    // is reported first, so an unknown option wins even over --help.
    for (const auto& option : split.options) {
        if (option.first == "--help")
            return {EarlyExit{0, std::string(program.help), {}}, std::nullopt};
        if (option.first == "--version")
            return {VersionAnswer(program.name), std::nullopt};
    }
    // A folder name with blanks that was not quoted arrives as two operands, which is why the
    // message names the second one.
    if (split.operands.size() > 1)
        return {UsageError(program.name, program.usage,
                           "one " + std::string(program.folderWord) + " at most, but also '" + split.operands[1]
                               + "' (quote a folder name that holds blanks)"),
                std::nullopt};
    // With no operand, neither an exit nor a folder is set, and the program starts without a
    // folder.
    if (split.operands.empty())
        return {};
    return {std::nullopt, split.operands.front()};
}

std::string_view PackageVersion() { return SCIENCEDESK_VERSION; }

// argv[0] is skipped, because SplitCommandLine expects the arguments without the program path.
std::vector<std::string> ArgumentsOf(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

int Finish(const EarlyExit& answer)
{
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    // Only the flush of standard output is checked, and a failure turns even code 0 into 1.
    return std::fflush(stdout) == 0 ? answer.code : 1; // output that could not be written is no success
}

} // namespace platform
