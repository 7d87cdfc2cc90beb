/*
 * Checks the converter's name and text helpers. CheckDosName judges a stem, and IsUsableCustomStem
 * and IsReservedStem decide whether it may name a custom file. It also covers category captions in
 * each language, case-blind file lookup with the unit-file extension test, and the texts and
 * titles of message boxes per language. Each expectation is a plain input and output pair, except
 * the file lookup, which works in a temporary folder.
 */
#include "convert/core/categories.h"
#include "convert/core/file_names.h"
#include "convert/core/messages.h"
#include "platform/core/ansi_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace convert;

TEST(CheckDosName, FirstRuleThatAppliesDecides)
{
    struct Case { const char* stem; DosNameCheck result; };
    // Short aliases keep the case table to one line per stem.
    constexpr auto ok = DosNameCheck::Acceptable, bad = DosNameCheck::NotConforming, period = DosNameCheck::ContainsPeriod;
    // Rules are tried in order: a length over eight first, then the forbidden characters, then
    // whichever of ":", "\" and "." comes first. A lone ":" is allowed only at position 2. The
    // wildcards "*" and "?" and the empty stem pass this check.
    const Case cases[] = {
        {"ABCDEFGH", ok},
        {"A*B", ok},
        {"A?B", ok},
        {"", ok},
        {"ABCDEFGHI", bad},    // nine characters
        {"AB.CDEFGH", bad},    // length comes before the period
        {"MY FILE", bad},
        {"A\"B", bad},
        {"A/B", bad},
        {"A[B]", bad},
        {"A|B", bad},
        {"A<B>", bad},
        {"A+B=C", bad},
        {"A;B", bad},
        {"A,B", bad},
        {"A\tB", bad},        // no control characters
        {"A\x7F", bad},
        {"C:X", bad},          // a ":" at position 2, the first of ":", "\" and "."
        {"AB:C", bad},         // a ":" from position 3 on
        {"A.B:C", bad},
        {"A\\B.C", bad},
        {"A.B", period},
        {".AB", period},
        {"A.B\\C", period},       // the period comes first
        {"ABCDEFG.", period},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckDosName(c.stem), c.result) << c.stem;
        // A custom stem must pass CheckDosName and must also be non-empty, since *c.stem is its
        // first character: "" is Acceptable here but not usable.
        EXPECT_EQ(IsUsableCustomStem(c.stem), c.result == ok && *c.stem) << c.stem;
    }
}

TEST(Categories, StandardStemsAreReservedInAnyCase)
{
    // Reserved stems are matched regardless of case ("length", "TIME"). Captions that are not
    // stems, and the empty stem, stay free for custom files.
    for (const auto& category : kStandardCategories)
        EXPECT_TRUE(IsReservedStem(category.stem)) << category.stem;
    for (const char* stem : {"length", "kinvisc", "TIME"})
        EXPECT_TRUE(IsReservedStem(stem)) << stem;
    // Captions of other languages are not stems: a custom file may be called so.
    for (const char* stem : {"Temperature", "Length1", "Myunits", "Masse", "Zeit", "Temps", ""})
        EXPECT_FALSE(IsReservedStem(stem)) << stem;
}

TEST(Categories, DisplayNamesFollowTheLanguageAndKeepCustomStems)
{
    // CategoryDisplayName turns a standard stem such as the eight-character "Temperat" into its
    // caption in the given language. A stem it does not know, such as "Masse", comes back
    // unchanged, and FindStandardCategory gives nullptr for it.
    EXPECT_EQ(CategoryDisplayName("Length", Language::German), "L\xE4nge");
    EXPECT_EQ(CategoryDisplayName("Pressure", Language::German), "Druck");
    EXPECT_EQ(CategoryDisplayName("Temperat", Language::French), "Temp\xE9rature");
    EXPECT_EQ(CategoryDisplayName("Time", Language::English), "Time");
    EXPECT_EQ(CategoryDisplayName("Masse", Language::German), "Masse"); // a custom file
    EXPECT_EQ(FindStandardCategory("Masse"), nullptr);
    // CategoryCaption keeps the "&" that marks the menu's access key.
    EXPECT_EQ(CategoryCaption(*FindStandardCategory("Pressure"), Language::German), "Dr&uck");
}

TEST(FileNames, FileTestsIgnoreCaseAndFolders)
{
    testsupport::TempFolder folder;
    // A folder named like a unit file is created to show that FileExists counts only regular
    // files.
    folder.Write("Myunits.val", "");
    std::filesystem::create_directory(folder.Path() / "Sub.VAL");
    EXPECT_TRUE(FileExists(folder.Path(), "MYUNITS.VAL"));
    EXPECT_TRUE(FileExists(folder.Path(), "Myunits.val"));
    EXPECT_FALSE(FileExists(folder.Path(), "SUB.VAL"));
    EXPECT_FALSE(FileExists(folder.Path(), "Other.VAL"));

    // The extension must be ".val" in any case, at the very end and after a period: "x.VALX",
    // "x.VA" and "xVAL" fail.
    EXPECT_TRUE(HasUnitFileExtension("C:\\DATA\\MYUNITS.VAL"));
    EXPECT_TRUE(HasUnitFileExtension("x.val"));
    for (const char* name : {"x.VALX", "x.VA", "VAL", "xVAL", ""})
        EXPECT_FALSE(HasUnitFileExtension(name)) << name;
}

TEST(Messages, AnsiTextsInTheLanguageAskedFor)
{
    // The expected texts are single-byte ANSI strings written with escapes, not UTF-8.
    EXPECT_EQ(WriteErrorMessage(Language::French).text, "Erreur d\x92\xE9" "criture sur disque");
    EXPECT_EQ(WriteErrorMessage(Language::English).title, "Fehler");
    EXPECT_EQ(DosNameMessage(DosNameCheck::NotConforming, Language::French).text, "Le chemin d\x92" "acc\xE8s n'est pas conforme aux r\xE8gles DOS!");
    EXPECT_EQ(DosNameMessage(DosNameCheck::ContainsPeriod, Language::German).text, "Name darf keinen Punkt enthalten!");
    EXPECT_EQ(DosNameMessage(DosNameCheck::ContainsPeriod, Language::English).title, "Error!");
    EXPECT_EQ(NotAUnitFileMessage(Language::French).text, "Ce fichier n'est pas conforme \xE0 Mensuro");
    EXPECT_EQ(CalculationErrorMessage(Language::English).text, "Can't divide by zero");

    struct Case { int code; Language language; };
    // Codes 0, 1 and 2 select German, English and French. Any other code, negative or too large,
    // falls back to German.
    for (const Case c : {Case{0, Language::German}, Case{1, Language::English}, Case{2, Language::French},
                         Case{3, Language::German}, Case{-1, Language::German}, Case{256, Language::German}})
        EXPECT_EQ(LanguageFromCode(c.code), c.language) << c.code;
}
