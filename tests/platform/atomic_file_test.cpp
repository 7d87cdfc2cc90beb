/*
 * Tests the file replacement helpers inside a fresh temporary folder: plain replacement and its
 * error codes, replacement guarded by a snapshot of what was read, read-modify-write from two
 * forked processes, and removal of old temporaries. Each test writes a file, calls a helper, then
 * checks the contents and counts the folder's entries, since a leftover temporary would show up as
 * an extra entry. A returned std::error_code that converts to false means success, which is why
 * success is checked with EXPECT_FALSE.
 */
#include "platform/core/atomic_file.h"
#include "platform/core/file_errors.h"
#include "tests/support/replace_failures.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporary)
{
    testsupport::TempFolder folder;
    const auto file = folder.Write("a.ini", "old");
    EXPECT_FALSE(ReplaceFileAtomically(file, "new contents"));
    EXPECT_EQ(folder.Read("a.ini"), "new contents");
    // Exactly one entry means the temporary written beside the file did not survive the
    // replacement.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A failure at any step of the replacement leaves the old file whole and no temporary.
TEST(AtomicFile, FailureAtEveryStepKeepsTheOldFile)
{
    // Each step in kReplaceSteps gets its own fresh folder, so leftovers from one forced failure
    // cannot hide or cause another.
    for (const ReplaceStep step : testsupport::kReplaceSteps) {
        // The step number is printed with any failure, because the loop otherwise reports every
        // step alike.
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempFolder folder;
        const auto file = folder.Write("a.ini", "old");
        std::error_code error;
        {
            // The forced failure lives only in this inner block, so it has ended before the folder
            // is read back.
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
    // With only read bits left, the call must report permission_denied and keep "old" in place.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(ReplaceFileAtomically(file, "new"), std::errc::permission_denied);
    EXPECT_EQ(folder.Read("a.ini"), "old");
}

TEST(AtomicFile, FailedRenameLeavesNoTemporary)
{
    testsupport::TempFolder folder;
    const auto target = folder.Path() / "a.ini";
    std::filesystem::create_directories(target / "keep"); // a folder cannot be replaced by a file
    // Renaming a file onto a non-empty folder fails, so an error is expected, the folder must
    // survive, and the count of one shows the temporary was removed.
    EXPECT_TRUE(ReplaceFileAtomically(target, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(target / "keep"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(AtomicFile, MissingFolderIsAnError)
{
    testsupport::TempFolder folder;
    // The "no" folder is never made, so the call must return an error.
    EXPECT_TRUE(ReplaceFileAtomically(folder.Path() / "no" / "a.ini", "x"));
}

// Two copies of a program that both read the file and then save: the second save
// must not silently undo the first.
TEST(AtomicFile, ReplaceIfUnchangedRefusesWhatAnotherWriterChanged)
{
    testsupport::TempFolder folder;
    const auto file = folder.Write("Length.VAL", "read by both");
    // Both snapshots are taken from the same contents before either save, as two running copies
    // would have read the file.
    const auto firstCopy = FileSnapshot::Of(folder.Read("Length.VAL"));
    const auto secondCopy = FileSnapshot::Of(folder.Read("Length.VAL"));

    EXPECT_FALSE(ReplaceFileIfUnchanged(file, firstCopy, "first copy's unit"));
    // The first save matched its snapshot and changed the file, so the second copy's snapshot no
    // longer matches and its text is refused.
    EXPECT_EQ(ReplaceFileIfUnchanged(file, secondCopy, "second copy's unit"), FileError::ChangedOnDisk);
    EXPECT_EQ(folder.Read("Length.VAL"), "first copy's unit");
}

TEST(AtomicFile, ReplaceIfUnchangedTellsMissingFromEmpty)
{
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "CONVERT.INI";
    // A snapshot of empty contents is not the same as Missing: with no file present it gives
    // ChangedOnDisk and creates nothing.
    EXPECT_EQ(ReplaceFileIfUnchanged(file, FileSnapshot::Of(std::string_view()), "x"), FileError::ChangedOnDisk);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Missing matches an absent file and creates it; repeating the call then fails, because the
    // file now exists.
    EXPECT_FALSE(ReplaceFileIfUnchanged(file, FileSnapshot::Missing(), "created"));
    EXPECT_EQ(ReplaceFileIfUnchanged(file, FileSnapshot::Missing(), "again"), FileError::ChangedOnDisk);
    EXPECT_EQ(folder.Read("CONVERT.INI"), "created");
}

// Read-modify-write from two processes at once: every update sees the one before it.
TEST(AtomicFile, UpdatesFromTwoProcessesTakeTurns)
{
    testsupport::TempFolder folder;
    const auto file = folder.Write("count", "0");
    constexpr int kUpdatesPerProcess = 150;
    // Each process runs 150 read-modify-write steps, and the lambda returns false at the first
    // non-empty error code.
    const auto increment = [&] {
        for (int i = 0; i < kUpdatesPerProcess; ++i)
            if (UpdateFileAtomically(file, [](const std::optional<std::string>& current) {
                    // The callback receives the current contents, with an empty optional read as
                    // "0", and returns the incremented number as the new contents.
                    return std::optional(std::to_string(std::stoi(current.value_or("0")) + 1));
                }))
                return false;
        return true;
    };
    // After fork, both processes update the same file at the same time; the child reports through
    // its exit status and leaves with _exit, which skips gtest's and static destructors.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(increment() ? 0 : 1);
    const bool parentOk = increment();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(parentOk);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The total of 300 is reached only if no update was based on a value that the other process
    // had already replaced.
    EXPECT_EQ(folder.Read("count"), std::to_string(2 * kUpdatesPerProcess));
}

TEST(AtomicFile, UpdateLeavesAFileItCannotReadAlone)
{
    testsupport::TempFolder folder;
    const auto fifo = folder.Path() / "atomara.ini";
    // A FIFO is not a regular file, and opening it for reading would block until a writer appears.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    bool asked = false;
    // The update must return NotRegularFile before calling the callback, and the FIFO must still
    // exist afterwards.
    EXPECT_EQ(UpdateFileAtomically(fifo, [&](const auto&) { asked = true; return std::optional<std::string>("x"); }),
              FileError::NotRegularFile);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(AtomicFile, StaleTemporariesOfOurFilesAreRemoved)
{
    testsupport::TempFolder folder;
    // aged writes a file and sets its modification time an hour back, so the file counts as old.
    const auto aged = [&](const std::string& name) {
        const auto file = folder.Write(name, "x");
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        return file;
    };
    aged("Length.VAL");
    aged("Length.VAL.a1B2c3");           // killed midway: goes
    folder.Write("Mass.VAL.Zz9Yy8", "x"); // another copy is saving right now: stays
    aged("notes.txt.a1B2c3");           // not one of ours: stays
    aged("Length.VAL.a1B2c");           // not the temporary pattern: stays
    // The predicate marks names ending in ".VAL" as ours, so only Length.VAL.a1B2c3 is ours, has
    // the six-character suffix and is old.
    RemoveStaleTemporaries(folder.Path(), [](std::string_view name) { return name.ends_with(".VAL"); });

    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Length.VAL", "Mass.VAL.Zz9Yy8", "notes.txt.a1B2c3", "Length.VAL.a1B2c"}));
}
