/*
 * Checks CONVERT.INI, the fixed-layout settings record with a 16-bit language, a 20-character
 * password field and ten 12-character custom file slots. ReadSettings can also fill a FileSnapshot
 * of what was on disk; WriteSettings compares it and refuses with ChangedOnDisk once the file has
 * changed, while UpdateSettings reads and writes in one step. The write functions return an error
 * that tests false on success. Some tests change process-wide state, the language used when none
 * is stored and injected replace failures, and restore it before leaving.
 */
#include "convert/core/custom_files.h"
#include "convert/core/messages.h"
#include "convert/core/password.h"
#include "convert/core/settings.h"
#include "convert/core/settings_check.h"
#include "platform/core/file_errors.h"
#include "tests/support/replace_failures.h"
#include "tests/support/temp_folder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <optional>

using namespace convert;

namespace {

// The slot area of an unused record, with every slot blank.
const std::string kBlankSlots(kCustomFileSlots * kCustomFileWidth, ' ');

// The record expected when nothing usable is stored, as with a missing file, an empty file or a
// directory in the file's place: language 0, a password field of 20 zero bytes, and blank slots.
void ExpectFreshRecord(const SettingsRecord& record)
{
    EXPECT_EQ(record.Language, 0);
    EXPECT_EQ(record.Password, std::string(20, '\0'));
    for (const auto& slot : record.CustomFiles)
        EXPECT_EQ(slot, std::string(12, ' '));
}

} // namespace

TEST(Settings, MissingFileReadsAsZerosAndIsCreatedEmptyOnlyWhenAsked)
{
    testsupport::TempFolder folder;
    ExpectFreshRecord(ReadSettings(folder.Path()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "CONVERT.INI")); // reading creates nothing
    // EnsureSettingsFile creates an empty file, and that file still reads as a fresh record.
    ASSERT_FALSE(EnsureSettingsFile(folder.Path()));
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "CONVERT.INI"));
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "CONVERT.INI"), 0u);
    ExpectFreshRecord(ReadSettings(folder.Path()));

    // The first language switch writes the whole record and keeps the zero password.
    ASSERT_FALSE(UpdateSettings(folder.Path(), [](SettingsRecord& record) { record.Language = 1; }));
    // First the two language bytes, low byte first; then the password kept as 20 zero bytes rather
    // than blanks; then the blank slots.
    EXPECT_EQ(folder.Read("CONVERT.INI"), std::string("\x01\x00", 2) + std::string(20, '\0') + kBlankSlots);
}

// A file that holds no language yet reads as the desktop's, and the first write keeps
// it; once stored, the stored language holds.
TEST(Settings, AFileWithoutALanguageReadsAsTheDesktops)
{
    struct Case { const char* name; std::optional<std::string> file; std::int16_t language; };
    // A file shorter than two bytes holds no language, so "one byte" falls back like a missing
    // file, while an all-zero record stores German as 0.
    const Case cases[] = {
        {"missing", std::nullopt, 2},
        {"empty", std::string(), 2},
        {"one byte", std::string(1, '\x01'), 2},
        {"German stored", std::string(kSettingsRecordSize, '\0'), 0},
        {"English stored", std::string("\x01\x00", 2), 1},
    };
    // The fallback is global state; each case reads with 2 and rereads with 0, so a reread that
    // still gives the expected value proves the first write stored it.
    SetLanguageWhenNoneStored(2);
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        if (c.file)
            folder.Write("CONVERT.INI", *c.file);
        platform::FileSnapshot onDisk;
        SettingsRecord record = ReadSettings(folder.Path(), onDisk);
        EXPECT_EQ(record.Language, c.language) << c.name;
        record.CustomFiles[0] = "Myunits"; // another field changes
        ASSERT_FALSE(WriteSettings(record, folder.Path(), onDisk));
        SetLanguageWhenNoneStored(0);
        EXPECT_EQ(ReadSettings(folder.Path()).Language, c.language) << c.name;
        SetLanguageWhenNoneStored(2);
    }
    // Resetting the fallback to 0 leaves it as the other tests expect.
    SetLanguageWhenNoneStored(0);
}

TEST(Settings, DesktopLanguageFromTheLocaleVariables)
{
    struct Case { const char* lcAll; const char* lcMessages; const char* lang; Language language; };
    // LC_ALL takes precedence over LC_MESSAGES, which takes precedence over LANG, and empty values
    // count as unset; only a leading en or fr code selects English or French ("english" does not),
    // and anything else, including no variable at all, gives German.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, "fr_CA", Language::French},
        {nullptr, nullptr, "fr", Language::French},
        {nullptr, nullptr, "it_IT.UTF-8", Language::German},
        {nullptr, nullptr, "C.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, Language::German},
        {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", Language::English},
        {"fr_BE@euro", "en_US.UTF-8", "de_DE", Language::French},
        {"", "", "en_IE", Language::English},
        {nullptr, nullptr, "english", Language::German},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Settings, RecordLayoutRoundTrips)
{
    testsupport::TempFolder folder;
    SettingsRecord record;
    record.Language = 2;
    record.Password = "Xy7";
    record.CustomFiles[0] = "Myunits";
    record.CustomFiles[9] = "ABCDEFGHIJKLMNO"; // cut to 12
    // A Missing snapshot says no file is expected, so the write may create one.
    auto onDisk = platform::FileSnapshot::Missing();
    ASSERT_FALSE(WriteSettings(record, folder.Path(), onDisk));

    const std::string bytes = folder.Read("CONVERT.INI");
    ASSERT_EQ(bytes.size(), kSettingsRecordSize);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x02\x00", 2));
    // The password is written as given and padded with blanks to 20; slot text is padded with
    // blanks to 12.
    EXPECT_EQ(bytes.substr(2, 20), "Xy7                 ");
    EXPECT_EQ(bytes.substr(22, 12), "Myunits     ");
    // Slots 1 to 8 take 96 blank bytes.
    EXPECT_EQ(bytes.substr(34, 96), std::string(96, ' '));
    EXPECT_EQ(bytes.substr(130, 12), "ABCDEFGHIJKL");

    const auto back = ReadSettings(folder.Path());
    EXPECT_EQ(back.Language, 2);
    EXPECT_EQ(back.Password, "Xy7                 ");
    EXPECT_EQ(back.CustomFiles[0], "Myunits     ");
    EXPECT_EQ(back.CustomFiles[9], "ABCDEFGHIJKL");
    EXPECT_EQ(CustomFileStem(back, 0), "Myunits");
    EXPECT_EQ(CustomFileStem(back, 1), "");
    EXPECT_EQ(CustomFileStem(back, 9), ""); // twelve characters make no usable name
    // StoredCustomFileStem returns the trimmed slot text even where CustomFileStem rejects it.
    EXPECT_EQ(StoredCustomFileStem(back, 9), "ABCDEFGHIJKL");
}

TEST(Settings, LanguageIsSixteenBitLittleEndian)
{
    testsupport::TempFolder folder;
    auto onDisk = platform::FileSnapshot::Missing();
    struct Case { std::int16_t language; const char* bytes; };
    // 258 is 0x0102, which tests the byte order; -2 tests the sign in two's complement.
    for (const Case c : {Case{1, "\x01\x00"}, Case{258, "\x02\x01"}, Case{-2, "\xFE\xFF"}}) {
        SettingsRecord record;
        record.Language = c.language;
        ASSERT_FALSE(WriteSettings(record, folder.Path(), onDisk));
        EXPECT_EQ(folder.Read("CONVERT.INI").substr(0, 2), std::string(c.bytes, 2)) << c.language;
        EXPECT_EQ(ReadSettings(folder.Path()).Language, c.language);
    }
}

TEST(Settings, OddFilesAreReadAsFarAsTheyGo)
{
    testsupport::TempFolder folder;
    // Short: the rest reads as zeros. Slot 1 starts with a zero byte and is free;
    // slot 0 keeps its text although zeros follow it.
    std::string bytes(kSettingsRecordSize, '\0');
    bytes[0] = 1;
    bytes.replace(22, 3, "Abc");
    bytes.replace(35, 3, "Def");
    // The file ends 6 bytes into slot 1, just after "Def".
    folder.Write("convert.ini", bytes.substr(0, 40));
    // The settings are found under a lower-case file name as well.
    const auto record = ReadSettings(folder.Path());
    EXPECT_EQ(record.Language, 1);
    EXPECT_EQ(record.CustomFiles[0], std::string("Abc") + std::string(9, '\0'));
    EXPECT_EQ(CustomFileStem(record, 0), "Abc"); // zero bytes pad like blanks
    // A slot that starts with a zero byte reads as free and comes back blank.
    EXPECT_EQ(record.CustomFiles[1], std::string(12, ' '));

    // Written back under its own name; bytes after the record stay.
    folder.Write("convert.ini", bytes + "tail");
    platform::FileSnapshot onDisk;
    auto full = ReadSettings(folder.Path(), onDisk);
    full.Language = 2;
    ASSERT_FALSE(WriteSettings(full, folder.Path(), onDisk));
    // One entry in the folder means no second CONVERT.INI and no leftover temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    const std::string written = folder.Read("convert.ini");
    EXPECT_EQ(written.size(), kSettingsRecordSize + 4);
    EXPECT_EQ(written[0], 2);
    EXPECT_EQ(written.substr(kSettingsRecordSize), "tail");
}

TEST(Settings, FailedWriteKeepsWhatWasThere)
{
    testsupport::TempFolder folder;
    // A directory named CONVERT.INI can be neither read as a file nor replaced.
    std::filesystem::create_directories(folder.Path() / "CONVERT.INI" / "inside");
    platform::FileSnapshot onDisk;
    ExpectFreshRecord(ReadSettings(folder.Path(), onDisk));
    // The write reports an error and leaves the directory and its content in place.
    EXPECT_TRUE(WriteSettings(SettingsRecord{}, folder.Path(), onDisk));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "CONVERT.INI" / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    testsupport::TempFolder other;
    SettingsRecord english;
    english.Language = 1;
    auto otherOnDisk = platform::FileSnapshot::Missing();
    ASSERT_FALSE(WriteSettings(english, other.Path(), otherOnDisk));
    const std::string before = other.Read("CONVERT.INI");
    // Each step of the replace is made to fail in turn; every failure must keep the old bytes and
    // leave no stray file.
    for (const auto step : testsupport::kReplaceSteps) {
        testsupport::ScopedReplaceFailure failing(step);
        EXPECT_TRUE(WriteSettings(SettingsRecord{}, other.Path(), otherOnDisk));
        EXPECT_EQ(other.Read("CONVERT.INI"), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(other.Path()), {}), 1);
    }
}

// Two copies of the program on one folder: a change made on what the user saw is
// refused once the other copy has written; the language goes into the record as it is.
TEST(Settings, NoWriteUndoesAnotherCopysChange)
{
    testsupport::TempFolder folder;
    ASSERT_FALSE(EnsureSettingsFile(folder.Path()));
    platform::FileSnapshot firstOnDisk, secondOnDisk;
    // Both copies read the same empty file and each keeps its own snapshot.
    SettingsRecord first = ReadSettings(folder.Path(), firstOnDisk);
    SettingsRecord second = ReadSettings(folder.Path(), secondOnDisk);

    AddCustomFile(first, "Flows");
    ASSERT_FALSE(WriteSettings(first, folder.Path(), firstOnDisk));
    AddCustomFile(second, "Heat");
    // The second snapshot predates the first copy's write, so the write is refused instead of
    // dropping "Flows".
    EXPECT_EQ(WriteSettings(second, folder.Path(), secondOnDisk), platform::FileError::ChangedOnDisk);
    // UpdateSettings starts from the file as it is now, so the language change keeps "Flows" and
    // never brings in "Heat".
    ASSERT_FALSE(UpdateSettings(folder.Path(), [](SettingsRecord& record) { record.Language = 2; }));

    const SettingsRecord now = ReadSettings(folder.Path());
    EXPECT_EQ(now.Language, 2);
    EXPECT_EQ(CustomFileStem(now, 0), "Flows");
    EXPECT_EQ(CustomFileStem(now, 1), "");

    // A second copy starting now leaves the file the first one wrote.
    ASSERT_FALSE(EnsureSettingsFile(folder.Path()));
    EXPECT_EQ(ReadSettings(folder.Path()).Language, 2);
}

// The field holds the password enciphered in small letters, padded with blanks. Bytes
// no allowed password gives mean a damaged file, which no entry would open.
TEST(Settings, ADamagedPasswordFieldIsToldFromAPassword)
{
    const auto state = [](const std::string& field) {
        SettingsRecord record;
        record.Password = field;
        return StoredPasswordState(record);
    };
    const std::string allowed = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const char c : allowed) // every allowed character at every position
        EXPECT_EQ(state(EncipheredPassword(std::string(kPasswordWidth, c))), StoredPassword::Set) << c;
    EXPECT_EQ(state(EncipheredPassword("Sesame1") + std::string(13, ' ')), StoredPassword::Set);
    EXPECT_EQ(state(std::string(kPasswordWidth, ' ')), StoredPassword::None);
    // Blanks and zero bytes both count as no password.
    EXPECT_EQ(state(std::string(kPasswordWidth, '\0')), StoredPassword::None);
    // A one-character field: a password only when some allowed character enciphers to it.
    for (int code = 1; code < 256; ++code) {
        const char stored = static_cast<char>(code);
        bool enciphered = false;
        for (const char c : allowed)
            enciphered = enciphered || EncipheredPassword(std::string(1, c))[0] == stored;
        // A field of blanks alone is None rather than Damaged, so the blank code is left out of
        // this loop.
        if (stored != ' ') {
            EXPECT_EQ(state(stored + std::string(kPasswordWidth - 1, ' ')),
                      enciphered ? StoredPassword::Set : StoredPassword::Damaged)
                << code;
        }
    }
    EXPECT_EQ(state(EncipheredPassword("abc") + std::string(17, '\0')), StoredPassword::Damaged); // zeros are no padding
    // A leading blank is no padding either, because blanks may only follow the text.
    EXPECT_EQ(state(" " + EncipheredPassword("abc") + std::string(16, ' ')), StoredPassword::Damaged);
}

// A garbage record: the readable entries and the language are kept, the entries that
// would name files outside the folder are skipped, the unusable password goes.
TEST(Settings, DamageIsFoundAndTakenOutKeepingWhatIsReadable)
{
    std::string bytes(kSettingsRecordSize, '\0');
    bytes[0] = 1;
    // The password field is filled with bytes the test expects to be reported as damaged.
    bytes.replace(2, 20, "\x01\x02garbage\xFF\xFE!!!!!!!!!");
    // Two plain names and five that CustomFileStem must reject: a path going up, an absolute path,
    // a tab, a bare ".." and a drive prefix.
    const char* slots[] = {"Flows", "../out", "/tmp/zq", "Heat", "a\tb", "..", "C:X"};
    for (std::size_t slot = 0; slot < std::size(slots); ++slot)
        bytes.replace(22 + slot * kCustomFileWidth, std::strlen(slots[slot]), slots[slot]);
    const SettingsRecord record = SettingsFromBytes(bytes);

    for (std::size_t slot = 0; slot < std::size(slots); ++slot)
        EXPECT_EQ(CustomFileStem(record, slot), slot == 0 || slot == 3 ? slots[slot] : "") << slots[slot];
    const SettingsDamage damage = FindSettingsDamage(record);
    EXPECT_TRUE(damage.password);
    // Damaged entries are listed in slot order with their raw text.
    ASSERT_EQ(damage.entries.size(), 5u);
    EXPECT_EQ(damage.entries[0].slot, 1u);
    EXPECT_EQ(damage.entries[0].text, "../out");
    EXPECT_EQ(damage.entries[1].text, "/tmp/zq");

    // The repair keeps the language, clears the password and closes the gaps between valid slots,
    // so "Heat" moves from slot 3 to slot 1.
    const SettingsRecord repaired = WithoutDamage(record);
    EXPECT_EQ(repaired.Language, 1);
    EXPECT_EQ(StoredPasswordState(repaired), StoredPassword::None);
    EXPECT_EQ(CustomFileStem(repaired, 0), "Flows");
    EXPECT_EQ(CustomFileStem(repaired, 1), "Heat");
    EXPECT_EQ(StoredCustomFileStem(repaired, 2), "");
    EXPECT_FALSE(FindSettingsDamage(repaired).Any());
    EXPECT_FALSE(FindSettingsDamage(SettingsRecord{}).Any());
}
