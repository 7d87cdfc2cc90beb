/*
 * Tests file lookup that ignores letter case, the folders searched for shipped data, and the user
 * folders taken from the base directory variables. The data tests build a bin folder inside a
 * temporary prefix and then add files one at a time to show which folder wins.
 */
#include "platform/core/data_folders.h"
#include "platform/core/file_lookup.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FileLookup, MatchesWithoutRegardToCase)
{
    testsupport::TempFolder folder;
    folder.Write("LENGTH.VAL", "x");
    // Both spellings resolve to the name as it is written on disk.
    EXPECT_EQ(FindFileNoCase(folder.Path(), "Length.VAL"), folder.Path() / "LENGTH.VAL");
    EXPECT_EQ(FindFileNoCase(folder.Path(), "LENGTH.VAL"), folder.Path() / "LENGTH.VAL");
    EXPECT_FALSE(FindFileNoCase(folder.Path(), "Area.VAL"));
    // When nothing matches, ResolveFileNoCase falls back to the requested name inside the folder,
    // while FindFileNoCase returns empty; a missing folder also gives empty.
    EXPECT_EQ(ResolveFileNoCase(folder.Path(), "Area.VAL"), folder.Path() / "Area.VAL");
    EXPECT_FALSE(FindFileNoCase(folder.Path() / "missing", "x"));
}

TEST(DataFolders, BuildTreeFirstThenTheInstalledShareFolder)
{
    testsupport::TempFolder prefix;
    const auto bin = prefix.Path() / "bin";
    // The result is the executable's folder, then share/<name> beside it, in that order.
    const auto folders = ShippedDataFolders(bin, "atomara");
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], bin);
    EXPECT_EQ(folders[1], prefix.Path() / "share" / "atomara");

    EXPECT_FALSE(FolderHolding(folders, "atomara.bkp"));
    // The message names the file and every folder searched.
    const std::string message = MissingDataMessage("atomara.bkp", folders);
    for (const auto& folder : folders)
        EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
    EXPECT_NE(message.find("atomara.bkp"), std::string::npos);

    std::filesystem::create_directories(folders[1]);
    prefix.Write("share/atomara/atomara.bkp", "x");
    EXPECT_EQ(FolderHolding(folders, "atomara.bkp"), folders[1]);
    std::filesystem::create_directories(bin);
    // With the file in both folders, the first folder in the list, the build tree, is returned.
    prefix.Write("bin/atomara.bkp", "x"); // a build tree wins
    EXPECT_EQ(FolderHolding(folders, "atomara.bkp"), bin);
}

TEST(DataFolders, UserFoldersFollowTheBaseDirectoryVariables)
{
    const auto set = [](const char* name, const char* value) { ::setenv(name, value, 1); };
    // The earlier values are saved so they can be restored at the end; a variable that was unset
    // is saved as empty and unset again.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    set("HOME", "/home/someone");
    set("XDG_CONFIG_HOME", "/tmp/config");
    EXPECT_EQ(UserConfigFolder(), "/tmp/config");
    set("XDG_CONFIG_HOME", "relative/config"); // ignored
    EXPECT_EQ(UserConfigFolder(), "/home/someone/.config");
    ::unsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset, the data folder is HOME/.local/share.
    EXPECT_EQ(UserDataFolder(), "/home/someone/.local/share");
    set("HOME", home.c_str());
    config.empty() ? ::unsetenv("XDG_CONFIG_HOME") : ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    data.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}
