/*
 * Tests the ini readers and writers on a file in a temporary folder. IniFile reads and writes the
 * file directly, IniSnapshot reads it, IniUpdate collects writes and applies them to the file as
 * it stands at Commit, and WritePrivateProfileString returns an error code instead of throwing.
 * The tests cover name matching that ignores case and blanks, integer parsing with fallbacks, the
 * byte layout that writes produce, the length cap and values the format cannot hold. They also
 * cover files that are missing, linked, unreadable or a FIFO, and a failure at each replace step,
 * which must leave the file and its folder as they were.
 */
#include "platform/core/errors.h"
#include "platform/core/ini_file.h"
#include "tests/support/replace_failures.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

class IniFileTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    // The path is not created by the fixture; each test decides whether the file exists.
    std::filesystem::path file = folder.Path() / "atomara.ini";
};

TEST_F(IniFileTest, MissingFileReadsAsAllKeysMissing)
{
    IniFile ini(file);
    EXPECT_EQ(ini.ReadString("About", "Read", "nope"), "nope");
    EXPECT_EQ(ini.ReadInteger("Main Window", "Top", 5), 5);
    EXPECT_TRUE(ini.ReadBool("Settings", "SaveINI", true));
    EXPECT_FALSE(ini.ValueExists("About", "Read"));
    // Reading from a missing file does not create it.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseAndBlanks)
{
    // The file mixes CRLF and LF line ends, blanks around names and values, quotes, and both hex
    // forms.
    folder.Write("atomara.ini", "[Main Window]\r\n  TOP = 12 \r\nLeft=\"  7\"\r\n[colors]\nMetals=$FF\r\nGases=0xFF00\n");
    IniFile ini(file);
    EXPECT_EQ(ini.ReadInteger("main window", "top", 0), 12);
    // The quotes are stripped but the blanks inside them are kept.
    EXPECT_EQ(ini.ReadString("MAIN WINDOW", "left", ""), "  7"); // quotes keep the blanks
    EXPECT_EQ(ini.ReadInteger("Colors", "Metals", 0), 255);
    EXPECT_EQ(ini.ReadInteger("Colors", "Gases", 0), 0xFF00);
}

TEST_F(IniFileTest, IntegerReadingFallsBackOnBadText)
{
    folder.Write("atomara.ini", "[S]\r\nA=abc\r\nB=\r\nC=0x\r\nD=-2147483643\r\nE=1\r\nF=0\r\n");
    IniFile ini(file);
    // A (no number), B (empty) and C ("0x" with no digits) all fall back to the default 9.
    EXPECT_EQ(ini.ReadInteger("S", "A", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "B", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "C", 9), 9);
    // A value 5 above the int32 minimum still reads back exactly.
    EXPECT_EQ(ini.ReadInteger("S", "D", 0), -2147483643);
    EXPECT_TRUE(ini.ReadBool("S", "E", false));
    EXPECT_FALSE(ini.ReadBool("S", "F", true));
    EXPECT_EQ(ini.ReadString("S", "B", "x"), ""); // present but empty is not missing
}

TEST_F(IniFileTest, WritesCreateReplaceAndAppendInPlace)
{
    IniFile ini(file);
    ini.WriteInteger("Main Window", "Top", 5);
    ini.WriteInteger("Main Window", "Left", 6);
    ini.WriteString("Colors", "Background", "Gray");
    // The name differs only in case, so the value Top=5 is replaced in place and the line takes
    // the new spelling, TOP=50.
    ini.WriteInteger("main window", "TOP", 50);
    ini.WriteBool("Main Window", "Maximized", false);
    // Maximized is appended to the end of its own section, before the blank line, and [Colors] is
    // added after a blank line. false is written as 0.
    EXPECT_EQ(folder.Read("atomara.ini"),
              "[Main Window]\r\nTOP=50\r\nLeft=6\r\nMaximized=0\r\n\r\n[Colors]\r\nBackground=Gray\r\n");
}

TEST_F(IniFileTest, LongValuesAreCut)
{
    IniFile ini(file);
    ini.WriteString("Settings", "Background", std::string(2000, 'x'));
    // 2000 characters are stored, but only kMaxProfileValueLength come back.
    EXPECT_EQ(ini.ReadString("Settings", "Background", "").size(), kMaxProfileValueLength);
}

TEST_F(IniFileTest, FailedWriteRaisesAndKeepsTheFile)
{
    folder.Write("atomara.ini", "[About]\r\nRead=1\r\n");
    // This writer points into a folder that does not exist, while the atomara.ini in the existing
    // folder must stay as it is.
    IniFile ini(folder.Path() / "missing-folder" / "atomara.ini");
    try {
        ini.WriteBool("About", "Read", true);
        FAIL();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + (folder.Path() / "missing-folder" / "atomara.ini").string());
    }
    EXPECT_EQ(folder.Read("atomara.ini"), "[About]\r\nRead=1\r\n");
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotReplaced)
{
    std::filesystem::create_directory(file); // exists, but reads fail
    // A directory in the file's place cannot be read, so the write reports an error instead of
    // replacing it.
    EXPECT_TRUE(WritePrivateProfileString(file, "About", "Read", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(IniFileTest, ALinkedFileStaysALink)
{
    const auto target = folder.Write("elsewhere.ini", "[About]\r\nRead=0\r\n");
    std::filesystem::create_symlink(target, file);
    IniFile(file).WriteBool("About", "Read", true);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    // The write goes through the link into the target file.
    EXPECT_EQ(folder.Read("elsewhere.ini"), "[About]\r\nRead=1\r\n");
}

TEST_F(IniFileTest, UpdateWritesTheSameFileOnceOrNotAtAll)
{
    folder.Write("atomara.ini", "[Colors]\r\nMetals=255\r\n");
    folder.Write("one-by-one.ini", "[Colors]\r\nMetals=255\r\n");
    IniUpdate update(file);
    IniFile oneByOne(folder.Path() / "one-by-one.ini");
    // The same three writes go to the batched update and to a direct writer through IniWriter, so
    // after Commit both files must match byte for byte.
    for (IniWriter* writer : std::initializer_list<IniWriter*>{&update, &oneByOne}) {
        writer->WriteInteger("Main Window", "Top", 5);
        writer->WriteString("Colors", "Background", "Gray");
        writer->WriteBool("Settings", "SaveINI", true);
    }
    EXPECT_EQ(folder.Read("atomara.ini"), "[Colors]\r\nMetals=255\r\n"); // nothing before Commit
    update.Commit();
    EXPECT_EQ(folder.Read("atomara.ini"), folder.Read("one-by-one.ini"));

    IniUpdate doomed(file);
    doomed.WriteInteger("Main Window", "Top", 7);
    std::filesystem::remove(file);
    // A directory with content now stands at the path, so Commit cannot put a file there and
    // throws.
    std::filesystem::create_directories(file / "x"); // the file can no longer be replaced
    EXPECT_THROW(doomed.Commit(), EIniFileException);
}

// Two programs with an update each on one file: each commit goes over what the file
// holds then, and values written only where missing never replace the other's.
TEST_F(IniFileTest, UpdatesApplyToTheFileAsItIsAtCommit)
{
    folder.Write("atomara.ini", "[Settings]\r\nNaming Scheme=1\r\nSelected Element=1\r\n");
    IniUpdate first(file);
    IniUpdate second(file);
    first.WriteString("Settings", "Naming Scheme", "2");
    first.WriteStringIfMissing("Settings", "Selected Element", "1");
    second.WriteString("Settings", "Selected Element", "26");
    second.WriteStringIfMissing("Settings", "Naming Scheme", "1");
    second.WriteStringIfMissing("Settings", "Temperature", "298.15");
    // Trace: first sets Naming Scheme=2 and skips Selected Element, which exists. second then sets
    // Selected Element=26 and skips Naming Scheme, which now holds 2. Temperature is missing, so
    // second adds it.
    first.Commit();
    second.Commit();
    EXPECT_EQ(folder.Read("atomara.ini"),
              "[Settings]\r\nNaming Scheme=2\r\nSelected Element=26\r\nTemperature=298.15\r\n");

    // An update that changes nothing leaves the file alone, even a read-only one.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    IniUpdate same(file);
    same.WriteString("Settings", "Naming Scheme", "2");
    // Commit does not throw on the read-only file, because the value is already 2 and there is
    // nothing to write.
    EXPECT_NO_THROW(same.Commit());
}

TEST_F(IniFileTest, AFifoIsNeitherReadNorReplaced)
{
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // The reads return the default and nullopt without blocking on the FIFO.
    EXPECT_EQ(IniFile(file).ReadString("About", "Read", "nope"), "nope");
    EXPECT_EQ(IniSnapshot(file).Lookup("About", "Read"), std::nullopt);
    EXPECT_THROW(IniFile(file).WriteBool("About", "Read", true), EIniFileException);
    IniUpdate update(file);
    update.WriteBool("About", "Read", true);
    EXPECT_THROW(update.Commit(), EIniFileException);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(IniFileTest, ValuesTheFormatCannotHoldAreRefusedAndNothingWritten)
{
    const std::string before = "[Settings]\r\nBackground=/home/a.bmp\r\n";
    folder.Write("atomara.ini", before);
    IniFile ini(file);
    // These values hold line breaks, blanks or a tab at either end, or enclosing quotes. A read
    // would trim or strip those ends, and the line-break value would add a section.
    for (const std::string value : {"a\r\n[Colors]\r\nMetals=0", "line\nbreak", " leading", "trailing ", "\ttab", "\"quoted\"", "'q'"}) {
        EXPECT_FALSE(IniCanHold(value)) << value;
        EXPECT_EQ(WritePrivateProfileString(file, "Settings", "Background", value), std::errc::invalid_argument);
        EXPECT_THROW(ini.WriteString("Settings", "Background", value), EIniValueError);
        IniUpdate update(file);
        EXPECT_THROW(update.WriteString("Settings", "Background", value), EIniValueError);
        // The rejected write left nothing queued, so this Commit must succeed and change nothing.
        update.Commit();
    }
    EXPECT_EQ(folder.Read("atomara.ini"), before);
    EXPECT_TRUE(IniCanHold("/home/my pictures/a b.bmp"));
    EXPECT_TRUE(IniCanHold(""));
    // Blanks inside, an empty value and a lone opening quote can all be held.
    EXPECT_TRUE(IniCanHold("\"half"));
}

TEST_F(IniFileTest, AWriteFailingAtAnyStepKeepsTheFile)
{
    const std::string before = "[About]\r\nRead=0\r\n";
    folder.Write("atomara.ini", before);
    // For each of Open, Write, Sync and Rename, both writers must throw, the file must keep its
    // old bytes, and the folder must hold only that one file.
    for (const auto step : testsupport::kReplaceSteps) {
        testsupport::ScopedReplaceFailure failing(step);
        EXPECT_THROW(IniFile(file).WriteBool("About", "Read", true), EIniFileException);
        IniUpdate update(file);
        update.WriteBool("About", "Read", true);
        EXPECT_THROW(update.Commit(), EIniFileException);
        EXPECT_EQ(folder.Read("atomara.ini"), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}
