/*
 * Checks the password cipher, how a stored password field is recognised and matched, temperature
 * conversion with its fixed text format, and the list of custom unit files kept in a settings
 * record. Everything runs in memory on a SettingsRecord or on plain values, with no files. The
 * temperature cases chain ConvertTemperature into FormatTemperature. The custom-file test adds,
 * removes and renames entries in one record in sequence, so each later expectation depends on the
 * slots the earlier steps left.
 */
#include "convert/core/custom_files.h"
#include "convert/core/password.h"
#include "convert/core/temperature_scales.h"

#include <gtest/gtest.h>

using namespace convert;

TEST(PasswordCipher, ShiftsByTheKeyAndKeepsWhatItMustKeep)
{
    EXPECT_EQ(PasswordCipher(CipherMode::Subtract, "", kPasswordKey), "");
    EXPECT_EQ(PasswordCipher(CipherMode::Subtract, "abcdefg", kPasswordKey), "\\]^`aac");
    EXPECT_EQ(PasswordCipher(CipherMode::Subtract, "abc", ""), "abc");
    // The explicit length of 6 keeps every byte of the literal; the pairs straddle the bounds the
    // expectations test, 47 and 48 at the low end, 239 and 240 at the high end, with 255 and a
    // blank as extremes.
    const std::string edges("\x2F\x30\xEF\xF0\xFF ", 6);
    const std::string ciphered = PasswordCipher(CipherMode::Subtract, edges, kPasswordKey);
    ASSERT_EQ(ciphered.size(), edges.size());
    EXPECT_EQ(ciphered[0], '\x2F'); // below 48: unchanged
    EXPECT_NE(ciphered[1], '\x30');
    EXPECT_NE(ciphered[2], '\xEF');
    EXPECT_EQ(ciphered[3], '\xF0'); // from 240 up: unchanged
    EXPECT_EQ(ciphered[4], '\xFF');
    EXPECT_EQ(ciphered[5], ' ');
    const std::string word = "Secretxy"; // every code stays within 48..239 when enciphered
    // Add with the same key is expected to undo Subtract, and the round trip is checked only on
    // text whose enciphered codes stay inside the shifted range.
    EXPECT_EQ(PasswordCipher(CipherMode::Add, PasswordCipher(CipherMode::Subtract, word, kPasswordKey), kPasswordKey),
              word);
}

TEST(PasswordCipher, StoredAndCheckedWithoutRegardToCase)
{
    SettingsRecord record;
    EXPECT_FALSE(HasPassword(record)); // zero characters
    // A field of kPasswordWidth blanks counts as no password, just like the empty one.
    record.Password = std::string(kPasswordWidth, ' ');
    EXPECT_FALSE(HasPassword(record)); // blanks
    // Six enciphered letters plus 14 blanks fill the 20-character field; matching then ignores
    // letter case and the trailing blanks, but a shorter entry still fails.
    record.Password = EncipheredPassword("SeCret") + std::string(14, ' ');
    EXPECT_TRUE(HasPassword(record));
    EXPECT_TRUE(PasswordMatches(record, "secret"));
    EXPECT_TRUE(PasswordMatches(record, "SECRET"));
    EXPECT_FALSE(PasswordMatches(record, "secre"));
    EXPECT_EQ(FirstForbiddenCharacter("abc9Z"), std::string_view::npos);
    EXPECT_EQ(FirstForbiddenCharacter("ab c"), 2u);
    // A byte above the ASCII range is refused at its own position, just as the blank in "ab c" is
    // refused at position 2.
    EXPECT_EQ(FirstForbiddenCharacter("m\xFC" "ll"), 1u); // an umlaut
}

TEST(TemperatureScales, WorkedValuesAndThePattern)
{
    using S = TemperatureScale;
    // Each case converts and then formats with a point; the expected texts show the format: at
    // most two decimals, trailing zeros dropped, and no zero before or after the separator, so 212
    // reads "212." and 0 reads ".".
    struct Case { double x; S from; S to; const char* text; };
    const Case cases[] = {
        {100, S::Celsius, S::Fahrenheit, "212."}, {100, S::Celsius, S::Kelvin, "373.15"},
        {100, S::Celsius, S::Rankine, "671.67"},  {100, S::Celsius, S::Reaumur, "80."},
        {32, S::Fahrenheit, S::Celsius, "."},     {0, S::Kelvin, S::Celsius, "-273.15"},
        {80, S::Reaumur, S::Celsius, "100."},     {36.6, S::Celsius, S::Fahrenheit, "97.88"},
        {12.3456, S::Kelvin, S::Kelvin, "12.35"}, {-17.7777, S::Celsius, S::Celsius, "-17.78"},
        {0.5, S::Celsius, S::Celsius, ".5"},      {37.5, S::Celsius, S::Celsius, "37.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTemperature(ConvertTemperature(c.x, c.from, c.to), '.'), c.text)
            << c.x << " " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
    // The separator is a parameter, so a comma takes the point's place in the same positions.
    EXPECT_EQ(FormatTemperature(212, ','), "212,");
    EXPECT_EQ(FormatTemperature(0, ','), ",");
}

TEST(TemperatureScales, ResultsInExponentFormKeepTheirExponent)
{
    // The expected digits for 1E15 and 1E20 differ from 1.8 times the input in the eighth
    // significant place, so these cases fix the exact arithmetic of the conversion; 1E-20 is lost
    // against the offset and gives "32.".
    struct Case { double celsius; const char* fahrenheit; };
    const Case cases[] = {
        {1E15, "1.79999995231632E15"}, {1E20, "1.79999995231628E20"}, {-1E20, "-1.79999995231628E20"},
        {1E-20, "32."},                {0, "32."},                    {-273.15, "-459.67"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTemperature(ConvertTemperature(c.celsius, TemperatureScale::Celsius,
                                                       TemperatureScale::Fahrenheit), '.'),
                  c.fahrenheit)
            << c.celsius;
    // A value already in exponent form keeps that form and shows no decimal separator at all.
    EXPECT_EQ(FormatTemperature(1E20, ','), "1E20");
}

TEST(CustomFiles, AddCheckRemoveAndRename)
{
    SettingsRecord record;
    // The five names fill slots 0 to 4 in order.
    for (const char* name : {"Abc", "Def", "Ghi", "Jkl", "Mno"})
        ASSERT_TRUE(AddCustomFile(record, name));
    EXPECT_EQ(CheckNewCustomName(record, "DEF"), CustomNameCheck::InUse);
    // The name check ignores case, as "DEF" shows, and "Length2" differs from the reserved name
    // and so passes.
    EXPECT_EQ(CheckNewCustomName(record, "length"), CustomNameCheck::InUse); // reserved
    EXPECT_EQ(CheckNewCustomName(record, "Length2"), CustomNameCheck::Free);
    EXPECT_EQ(CheckNewCustomName(record, "Masse"), CustomNameCheck::Free);

    // Removing "Ghi" from slot 2 moves the later entries up one slot and leaves slot 4 empty.
    RemoveCustomFile(record, "Ghi");
    EXPECT_EQ(CustomFileStem(record, 2), "Jkl");
    EXPECT_EQ(CustomFileStem(record, 3), "Mno");
    EXPECT_EQ(CustomFileStem(record, 4), "");
    // The renamed entry keeps its slot 0, as the next check shows.
    EXPECT_EQ(RenameCustomFile(record, "Abc", "Xyz"), 0u);
    EXPECT_EQ(CustomFileStem(record, 0), "Xyz");

    // Four slots are in use after the removal, so six more fill the list, which matches the ten
    // slots the settings tests write.
    for (const char* name : {"F1", "F2", "F3", "F4", "F5", "F6"})
        AddCustomFile(record, name);
    // A name already present is reported as InUse even when the list is full, so InUse takes
    // precedence over ListFull.
    EXPECT_EQ(CheckNewCustomName(record, "F2"), CustomNameCheck::InUse); // before full
    EXPECT_EQ(CheckNewCustomName(record, "F7"), CustomNameCheck::ListFull);
    EXPECT_EQ(AddCustomFile(record, "F7"), std::nullopt);

    // The stem drops the folder and the extension for either path separator, and comes back with a
    // capital first letter and the rest in small letters.
    EXPECT_EQ(StemOfChosenFile("C:\\DATA\\MYUNITS.VAL"), "Myunits");
    EXPECT_EQ(StemOfChosenFile("/home/u/units/abc.val"), "Abc");
}
