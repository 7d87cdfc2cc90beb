#include "platform/core/atomic_file.h"
#include "tests/support/replace_failures.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporary)
{
    testsupport::TempFolder folder;
    const auto file = folder.Write("a.ini", "old");
    EXPECT_FALSE(ReplaceFileAtomically(file, "new contents"));
    EXPECT_EQ(folder.Read("a.ini"), "new contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A failure at any step of the replacement leaves the old file whole and no temporary.
TEST(AtomicFile, FailureAtEveryStepKeepsTheOldFile)
{
    for (const ReplaceStep step : testsupport::kReplaceSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempFolder folder;
        const auto file = folder.Write("a.ini", "old");
        std::error_code error;
        {
            const testsupport::ScopedReplaceFailure failure(step);
            error = ReplaceFileAtomically(file, "new");
        }
        EXPECT_TRUE(error);
        EXPECT_EQ(folder.Read("a.ini"), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(AtomicFile, ReadOnlyFileIsNotReplaced)
{
    testsupport::TempFolder folder;
    const auto file = folder.Write("a.ini", "old");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(ReplaceFileAtomically(file, "new"), std::errc::permission_denied);
    EXPECT_EQ(folder.Read("a.ini"), "old");
}

TEST(AtomicFile, FailedRenameLeavesNoTemporary)
{
    testsupport::TempFolder folder;
    const auto target = folder.Path() / "a.ini";
    std::filesystem::create_directories(target / "keep"); // a folder cannot be replaced by a file
    EXPECT_TRUE(ReplaceFileAtomically(target, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(target / "keep"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(AtomicFile, MissingFolderIsAnError)
{
    testsupport::TempFolder folder;
    EXPECT_TRUE(ReplaceFileAtomically(folder.Path() / "no" / "a.ini", "x"));
}
