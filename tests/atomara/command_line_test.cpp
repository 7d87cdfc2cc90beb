/*
 * Checks ReadCommandLine against a table of argument lists, each with an expected code, expected
 * message text and expected settings folder. Runs without options expect -1 with an empty message,
 * help and version expect 0, and unknown options or a second folder expect 2. Qt's own options
 * such as -platform and -style, with their values, do not count as the folder.
 */
#include "atomara/core/command_line.h"
#include "tests/support/command_line_cases.h"

using namespace atomara;

TEST(AtomaraCommandLine, AnswersHelpAndVersionRefusesWhatItDoesNotKnow)
{
    // Built from the package version so that the case does not fix any version number.
    const std::string version = "atomara " + std::string(platform::PackageVersion()) + "\n";
    const testsupport::CommandLineCase cases[] = {
        {{}, -1, "", ""},
        {{"/home/ann/my settings"}, -1, "", "/home/ann/my settings"},
        {{"-platform", "xcb", "-style", "fusion", "/tmp/s"}, -1, "", "/tmp/s"},
        {{"--help"}, 0, "Usage: atomara [OPTION]... [SETTINGS-FOLDER]\n", ""},
        {{"/tmp/s", "-h"}, 0, "Usage: atomara", ""},
        {{"--version"}, 0, version.c_str(), ""},
        {{"--verbose"}, 2, "atomara: unknown option '--verbose'\nUsage: atomara [OPTION]... [SETTINGS-FOLDER]\n", ""},
        {{"/home/ann/my", "settings"}, 2, "atomara: one settings folder at most, but also 'settings'", ""},
    };
    testsupport::ExpectCommandLines(ReadCommandLine, cases);
}
