/*
 * Checks command-line reading through the shared case runner. Each case gives the arguments, the
 * exit code, the text written and the working folder taken.
 */
#include "convert/core/command_line.h"
#include "tests/support/command_line_cases.h"

using namespace convert;

TEST(ConvertCommandLine, AnswersHelpAndVersionRefusesWhatItDoesNotKnow)
{
    const std::string version = "mensuro " + std::string(platform::PackageVersion()) + "\n";
    // An exit code of -1 means the program goes on. "--" ends the options, so "-units-" becomes
    // the folder, and errors exit with 2.
    const testsupport::CommandLineCase cases[] = {
        {{}, -1, "", ""},
        {{"/home/ann/units"}, -1, "", "/home/ann/units"},
        {{"--", "-units-"}, -1, "", "-units-"},
        {{"--help"}, 0, "Usage: mensuro [OPTION]... [WORKING-FOLDER]\n", ""},
        {{"--version"}, 0, version.c_str(), ""},
        {{"-v"}, 2, "mensuro: unknown option '-v'\nUsage: mensuro [OPTION]... [WORKING-FOLDER]\nTry 'mensuro --help'", ""},
        {{"a", "b"}, 2, "mensuro: one working folder at most, but also 'b'", ""},
    };
    testsupport::ExpectCommandLines(ReadCommandLine, cases);
    // --help says where the language is chosen.
    EXPECT_NE(ReadCommandLine({"--help"}).exit->standardOutput.find("Options > Language (Optionen > Sprache)"),
              std::string::npos);
}
