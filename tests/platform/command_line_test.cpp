/*
 * Checks SplitCommandLine against a table of argument lists: which words become the program's own
 * options, which become operands, which Qt options are passed over, and the exact error text for
 * bad input. Each case flattens options and operands into bracketed strings, so one comparison
 * covers a whole result.
 */
#include "platform/core/command_line.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each entry is a long name, a short alias (empty when there is none) and whether a value is
// needed; --data takes its value as the next word or after "=".
constexpr ProgramOption kOwn[] = {{"--help", "-h"}, {"--version", ""}, {"--data", "", true}};

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += "[" + word + "]";
    return text;
}

} // namespace

TEST(CommandLine, SortsOwnOptionsFromOperandsAndPassesQtOptionsOver)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* options; // name=value, each in brackets
        const char* operands;
        const char* error;
    };
    // Qt options such as -platform and -display are consumed together with their values and land
    // in neither list; "--" ends option parsing, and a lone "-" is an operand.
    const Case cases[] = {
        {{}, "", "", ""},
        {{"/home/ann/settings"}, "", "[/home/ann/settings]", ""},
        {{"-h"}, "[--help=]", "", ""},
        {{"--data", "/tmp/units", "x"}, "[--data=/tmp/units]", "[x]", ""},
        {{"--data=/tmp/units"}, "[--data=/tmp/units]", "", ""},
        {{"-platform", "offscreen", "-style=fusion", "--style", "fusion", "-reverse", "folder"}, "", "[folder]", ""},
        {{"-display", ":1", "-qwindowgeometry", "640x480", "-name", "periodic"}, "", "", ""},
        {{"--", "--help", "-x"}, "", "[--help][-x]", ""}, // a folder may start with a dash
        {{"-"}, "", "[-]", ""},
        {{"--helpme"}, "", "", "unknown option '--helpme'"},
        {{"-x", "folder"}, "", "", "unknown option '-x'"},
        {{"--platform=offscreen"}, "", "", "unknown option '--platform=offscreen'"}, // Qt takes no '=' there
        {{"--version=2"}, "", "", "option '--version' takes no value"},
        {{"--data"}, "", "", "option '--data' needs a value"},
    };
    for (const Case& c : cases) {
        const SplitArguments split = SplitCommandLine(c.arguments, kOwn);
        std::string options;
        // A flag without a value, such as -h, shows up under its long name with an empty value, as
        // "[--help=]".
        for (const auto& [name, value] : split.options)
            options += "[" + name + "=" + value + "]";
        EXPECT_EQ(options, c.options) << Joined(c.arguments);
        EXPECT_EQ(Joined(split.operands), c.operands) << Joined(c.arguments);
        EXPECT_EQ(split.error, c.error) << Joined(c.arguments);
    }
}
