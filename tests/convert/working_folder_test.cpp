// The working folder: the shipped unit files copied in whole or not at all, on a full
// file system too, and what killed saves left behind cleared away.
#include "convert/core/categories.h"
#include "convert/core/file_messages.h"
#include "convert/core/working_folder.h"
#include "platform/core/ansi_text.h"
#include "platform/core/text_file.h"
#include "tests/support/replace_failures.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <unistd.h>

using namespace convert;

namespace {

std::set<std::string> Entries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Every unit file in `work` is the shipped one, byte for byte, and nothing else is there.
void ExpectWholeCopies(const std::filesystem::path& work, const std::filesystem::path& shipped)
{
    for (const std::string& name : Entries(work)) {
        const auto copy = platform::ReadFileBytes(work / name);
        const auto original = platform::ReadFileBytes(shipped / name);
        ASSERT_TRUE(original) << name << " is no shipped file";
        EXPECT_EQ(copy, original) << name;
    }
}

std::size_t StandardFileCount() { return std::size(kStandardCategories); }

} // namespace

// Each start copies the standard files the folder lacks, so a start that could not
// copy them all is completed by a later one; files the user changed stay.
TEST(WorkingFolder, EveryStartCopiesTheMissingStandardFiles)
{
    testsupport::TempFolder home;
    const auto work = home.Path() / "data" / "mensuro";
    EXPECT_EQ(WorkingFolder({work.string()}), work);
    EXPECT_EQ(WorkingFolder({}).filename(), "mensuro");

    std::filesystem::create_directories(work);
    std::ofstream(work / "LENGTH.VAL") << "mine"; // any case counts as present
    ASSERT_EQ(PrepareWorkingFolder(work, CONVERT_DATA_DIR).failure, SeedResult::Failure::None);
    EXPECT_EQ(platform::ReadFileBytes(work / "LENGTH.VAL"), "mine");
    EXPECT_EQ(Entries(work).size(), StandardFileCount());

    std::filesystem::remove(work / "Time.VAL");
    std::ofstream(work / "CONVERT.INI") << "";
    ASSERT_EQ(PrepareWorkingFolder(work, CONVERT_DATA_DIR).failure, SeedResult::Failure::None);
    EXPECT_EQ(platform::ReadFileBytes(work / "Time.VAL"), platform::ReadFileBytes(std::filesystem::path(CONVERT_DATA_DIR) / "Time.VAL"));

    testsupport::TempFolder shipped;
    std::filesystem::remove(work / "Time.VAL");
    const SeedResult unreadable = PrepareWorkingFolder(work, shipped.Path());
    EXPECT_EQ(unreadable.failure, SeedResult::Failure::ReadShipped);
    EXPECT_EQ(unreadable.shippedFile, shipped.Path() / "Time.VAL");
}

// A write that fails at any step (a full disk, an I/O error) leaves no part of a file:
// the message names the file and the working folder, and the next start finishes.
TEST(WorkingFolder, ACopyThatFailsLeavesNothingAndIsDoneAtTheNextStart)
{
    for (const auto step : testsupport::kReplaceSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempFolder work;
        SeedResult failed;
        {
            testsupport::ScopedReplaceFailure failing(step);
            failed = PrepareWorkingFolder(work.Path(), CONVERT_DATA_DIR);
        }
        EXPECT_EQ(failed.failure, SeedResult::Failure::WriteCopy);
        EXPECT_EQ(failed.fileName, "Length.VAL");
        EXPECT_TRUE(Entries(work.Path()).empty());
        const std::string text = SeedingMessage(Language::English, failed, work.Path()).text;
        EXPECT_TRUE(text.starts_with("The shipped unit data file Length.VAL could not be copied into the working folder "
                                     + work.Path().string() + ": "))
            << text;

        ASSERT_EQ(PrepareWorkingFolder(work.Path(), CONVERT_DATA_DIR).failure, SeedResult::Failure::None);
        EXPECT_EQ(Entries(work.Path()).size(), StandardFileCount());
        ExpectWholeCopies(work.Path(), CONVERT_DATA_DIR);
    }
}

// The same on a real full file system: a small tmpfs, where the machine lets the test
// mount one (root, in a mount namespace of its own).
TEST(WorkingFolder, AFullFileSystemIsNamedAsTheCause)
{
    testsupport::TempFolder work;
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0
        || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", work.Path().c_str(), "tmpfs", 0, "size=40k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here; the injected failures above stand in";
    struct Unmount {
        const std::filesystem::path& path;
        ~Unmount() { ::umount(path.c_str()); }
    } unmount{work.Path()};

    const SeedResult full = PrepareWorkingFolder(work.Path(), CONVERT_DATA_DIR);
    EXPECT_EQ(full.failure, SeedResult::Failure::WriteCopy);
    EXPECT_EQ(full.error, std::errc::no_space_on_device);
    EXPECT_LT(Entries(work.Path()).size(), StandardFileCount());
    ExpectWholeCopies(work.Path(), CONVERT_DATA_DIR); // whole files only, no temporaries
    EXPECT_EQ(SeedingMessage(Language::German, full, work.Path()).text,
              platform::Utf8ToAnsi("Die mitgelieferte Einheitendatei " + full.fileName
                                   + " konnte nicht in den Arbeitsordner " + work.Path().string()
                                   + " kopiert werden: im Arbeitsordner ist kein Platz mehr.\n\nMensuro arbeitet "
                                     "ohne sie und kopiert sie beim nächsten Start."));

    ASSERT_EQ(::mount("tmpfs", work.Path().c_str(), "tmpfs", MS_REMOUNT, "size=1m"), 0); // space freed
    ASSERT_EQ(PrepareWorkingFolder(work.Path(), CONVERT_DATA_DIR).failure, SeedResult::Failure::None);
    EXPECT_EQ(Entries(work.Path()).size(), StandardFileCount());
    ExpectWholeCopies(work.Path(), CONVERT_DATA_DIR);
}

// What a killed save left: "<file>.XXXXXX" of the unit files and CONVERT.INI, older than
// a minute. Anything else stays, a user's "Length.VAL.backup" too.
TEST(WorkingFolder, LeftoversOfKilledSavesAreRemoved)
{
    testsupport::TempFolder work;
    const auto aged = [&](const std::string& name) {
        const auto file = work.Write(name, "x");
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    for (const char* name : {"Length.VAL.a1B2c3", "myunits.val.Zz9Yy8", "CONVERT.INI.q7W3e9", "Length.VAL.backup",
                             "notes.txt.a1B2c3", "CONVERT.INI"})
        aged(name);
    ASSERT_EQ(PrepareWorkingFolder(work.Path(), CONVERT_DATA_DIR).failure, SeedResult::Failure::None);
    std::set<std::string> left = Entries(work.Path());
    for (const StandardCategory& category : kStandardCategories)
        EXPECT_EQ(left.erase(std::string(category.stem) + ".VAL"), 1u);
    EXPECT_EQ(left, (std::set<std::string>{"Length.VAL.backup", "notes.txt.a1B2c3", "CONVERT.INI"}));
}
