#pragma once
// A table of command lines and what a program makes of each, checked against its
// ReadCommandLine.
#include "platform/core/command_line.h"

#include <gtest/gtest.h>

namespace testsupport {

struct CommandLineCase {
    std::vector<std::string> arguments;
    int exitCode;        // -1: the program starts
    const char* printed; // how the answer begins: on standard output for 0, else on standard error
    const char* folder;  // the folder named, when the program starts
};

template <typename Read, std::size_t N>
void ExpectCommandLines(Read read, const CommandLineCase (&cases)[N])
{
    for (const CommandLineCase& c : cases) {
        const platform::FolderCommandLine line = read(c.arguments);
        std::string context;
        for (const std::string& argument : c.arguments)
            context += "[" + argument + "]";
        ASSERT_EQ(line.exit.has_value(), c.exitCode >= 0) << context;
        if (!line.exit) {
            EXPECT_EQ(line.folder.value_or(""), c.folder) << context;
            continue;
        }
        EXPECT_EQ(line.exit->code, c.exitCode) << context;
        const bool answer = c.exitCode == 0;
        EXPECT_TRUE((answer ? line.exit->standardOutput : line.exit->standardError).starts_with(c.printed))
            << context << "\n" << line.exit->standardOutput << line.exit->standardError;
        EXPECT_TRUE((answer ? line.exit->standardError : line.exit->standardOutput).empty()) << context;
    }
}

} // namespace testsupport
