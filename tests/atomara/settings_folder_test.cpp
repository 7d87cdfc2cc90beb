/*
 * Tests the choice of the settings folder, which is made either from a raw command line or from an
 * optional first argument. When no usable folder is given, both functions fall back to the
 * executable's folder. The result always ends with the separator passed in.
 */
#include "atomara/core/settings_folder.h"

#include <gtest/gtest.h>

using namespace atomara;

TEST(SettingsFolder, FromTheRawCommandLine)
{
    // The fallback already ends in a backslash and is returned as it stands.
    const std::string exe = "C:\\Program Files\\Atomara\\";
    struct Case { const char* commandLine; const char* expected; };
    const Case cases[] = {
        {"\"C:\\Program Files\\Atomara\\ATOMARA.EXE\"", "C:\\Program Files\\Atomara\\"},
        {"\"C:\\Program Files\\Atomara\\atomara.exe\" \"D:\\My Settings\"", "D:\\My Settings\\"},
        {"C:\\Atomara\\atomara.exe D:\\Settings\\", "D:\\Settings\\"},
        {"C:\\Atomara\\atomara.exe   D:\\Settings  ", "D:\\Settings\\"},
        {"C:\\Atomara\\atomara.exe", "C:\\Program Files\\Atomara\\"},
        {"/usr/bin/atomara /home/ann/settings", "C:\\Program Files\\Atomara\\"}, // no ".exe" at all
    };
    // A quoted second token keeps its inner space, and surrounding spaces are trimmed. A line
    // without ".exe" falls back even though it has a second token.
    for (const auto& c : cases)
        EXPECT_EQ(SettingsFolderFromCommandLine(c.commandLine, exe, '\\'), c.expected) << c.commandLine;
}

TEST(SettingsFolder, FromTheFirstArgument)
{
    // There is no trailing slash here, so the fallback "/usr/lib/atomara/" shows the separator
    // being appended.
    const std::string exe = "/usr/lib/atomara";
    struct Case { std::optional<std::string> argument; const char* expected; };
    const Case cases[] = {
        {std::nullopt, "/usr/lib/atomara/"},
        {"", "/usr/lib/atomara/"},
        {"/home/ann/.config/atomara", "/home/ann/.config/atomara/"},
        {"/home/ann/.config/atomara/", "/home/ann/.config/atomara/"},
        {"\"/home/ann/my settings\"", "/home/ann/my settings/"},
        {"  /tmp/x  ", "/tmp/x/"},
    };
    // A missing argument and an empty one both fall back. Quotes are stripped, spaces trimmed, and
    // an existing trailing slash is not doubled.
    for (const auto& c : cases)
        EXPECT_EQ(SettingsFolderFromArgument(c.argument, exe, '/'), c.expected) << c.argument.value_or("(none)");
}
