/*
 * Tests loading of the element data file and reading typed tile data from it. MakeDataFile writes
 * kFieldsPerElement CR-LF lines per element, with placeholder text except in the synthetic flag
 * and the two temperature fields, which must convert to numbers. Each test changes single fields
 * through the callback. The tests cover the decimal-separator rewrite, line endings, the errors
 * for missing, short or unconvertible data, appending elements 110 to 118, and the code tables.
 */
#include "atomara/core/element_data.h"
#include "atomara/core/tile_data.h"
#include "platform/core/errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace atomara;

namespace {

// A data file of `elements` blocks; field F of element n reads "e<n>f<F>" except where
// `edit` says otherwise.
std::string MakeDataFile(int elements, const std::function<void(int, int, std::string&)>& edit = {})
{
    std::string file;
    for (int n = 1; n <= elements; ++n) {
        for (int f = 0; f < kFieldsPerElement; ++f) {
            std::string line = "e" + std::to_string(n) + "f" + std::to_string(f);
            // TileDataFor reads the flag as an integer and the temperatures as floating point, so
            // these defaults must convert or every tile-data test would throw.
            if (f == field::Synthetic)
                line = "0";
            if (f == field::BoilingPoint || f == field::MeltingPoint)
                line = std::to_string(n) + ".5";
            // The edit runs after the defaults, so it can override them.
            if (edit)
                edit(n, f, line);
            file += line + "\r\n";
        }
    }
    return file;
}

} // namespace

TEST(ElementData, SeparatorRewriteChangesOnlyTheFirstPoint)
{
    testsupport::TempFolder folder;
    const auto path = folder.Write("atomara.bkp", MakeDataFile(109, [](int n, int f, std::string& line) {
                                       if (n == 1 && f == field::AtomicWeightText) line = "1.00794";
                                       if (n == 1 && f == field::ElectronConfig) line = "1.2.3";
                                       if (n == 1 && f == field::Name) line = "Hydrogen";
                                   }));
    struct Case { char separator; const char* weight; const char* config; };
    // With '.' the text stays as written; with ',' only the first point in a field becomes a
    // comma, so 1.2.3 reads 1,2.3 and a name without a point is unchanged.
    for (const Case c : {Case{'.', "1.00794", "1.2.3"}, Case{',', "1,00794", "1,2.3"}}) {
        const auto data = ElementData::Load(path, c.separator);
        EXPECT_EQ(data.Field(1, field::AtomicWeightText), c.weight);
        EXPECT_EQ(data.Field(1, field::ElectronConfig), c.config);
        EXPECT_EQ(data.Field(1, field::Name), "Hydrogen");
        // Element 7's boiling point, written 7.5, reads as 7.5 under both separators.
        EXPECT_DOUBLE_EQ(TileDataFor(data, 7, c.separator).boilingPoint, 7.5);
    }
}

TEST(ElementData, AnyLineEndEndsALineAndExtraLinesAreIgnored)
{
    std::string file = MakeDataFile(109);
    // Element 1's field 1 now ends with CR alone and field 2 with LF alone; each must still end a
    // line, or every later field would shift.
    file.replace(file.find("e1f1\r\n"), 6, "e1f1\r");
    file.replace(file.find("e1f2\r\n"), 6, "e1f2\n");
    file += "trailing 1\r\ntrailing 2\r\n";
    testsupport::TempFolder folder;
    const auto data = ElementData::Load(folder.Write("atomara.bkp", file), '.');
    EXPECT_EQ(data.Field(1, 2), "e1f2");
    EXPECT_EQ(data.Field(1, 3), "e1f3");
    EXPECT_EQ(data.Field(109, 34), "e109f34");
    // 109 elements of 35 lines give 3815, plus the 2 trailing lines: 3817.
    EXPECT_EQ(data.Lines().size(), 3817u);
}

TEST(ElementData, FaultsRaiseTheStandardErrors)
{
    testsupport::TempFolder folder;
    const auto missing = folder.Path() / "atomara.bkp";
    try {
        ElementData::Load(missing, '.');
        FAIL();
    } catch (const platform::EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing.string());
    }

    // 108 elements load without error; only asking for element 109, or for element 0, throws
    // EListError.
    const auto shortData = ElementData::Load(folder.Write("short.bkp", MakeDataFile(108)), '.');
    EXPECT_NO_THROW(TileDataFor(shortData, 108, '.'));
    EXPECT_THROW(TileDataFor(shortData, 109, '.'), platform::EListError);
    EXPECT_THROW(shortData.Field(0, 34), platform::EListError);

    struct Case { int field; const char* text; const char* message; };
    // Each case spoils one field of element 26; '1,5' fails because the separator here is '.'.
    const Case cases[] = {
        {field::Synthetic, "x", "'x' is not a valid integer value"},
        {field::BoilingPoint, "--", "'--' is not a valid floating point value"},
        {field::MeltingPoint, "1,5", "'1,5' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        const auto data = ElementData::Load(folder.Write("bad.bkp", MakeDataFile(109, [&](int n, int f, std::string& line) {
                                                if (n == 26 && f == c.field) line = c.text;
                                            })),
                                            '.');
        try {
            TileDataFor(data, 26, '.');
            ADD_FAILURE() << c.text;
        } catch (const platform::EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Elements 110..118 come from a file of their own after the classic 109; lines past the
// classic file's last element never reach them, and a short file is refused by name.
TEST(ElementData, TheCompleteTableAppendsElements110To118)
{
    // The line after element 109 is not taken as a 110th element.
    const auto classic = ElementData::Parse(MakeDataFile(109) + "trailing\r\n", '.');
    EXPECT_EQ(classic.ElementCount(), 109);
    const auto added = ElementData::Parse(MakeDataFile(9, [](int n, int f, std::string& line) {
                                              if (f == field::Name) line = "added" + std::to_string(n);
                                          }),
                                          '.');
    // The added elements are numbered from 110 on, and element 109 keeps its fields.
    const ElementData complete = classic.WithAddedElements(added, "atomara-110-118.bkp");
    EXPECT_EQ(complete.ElementCount(), 118);
    EXPECT_EQ(complete.Field(109, 34), "e109f34");
    EXPECT_EQ(complete.Field(110, field::Name), "added1");
    EXPECT_EQ(complete.Field(118, field::Name), "added9");
    EXPECT_THROW(complete.Field(119, 0), platform::EListError);

    // 8 elements give 8 x 35 = 280 lines against the 9 x 35 = 315 needed, which the message names
    // with the given file name.
    const auto shortAdded = ElementData::Parse(MakeDataFile(8), '.');
    try {
        classic.WithAddedElements(shortAdded, "atomara-110-118.bkp");
        FAIL();
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "atomara-110-118.bkp holds 280 lines; 315 are needed for elements 110 to 118");
    }
    // A base of 108 elements throws EListError instead of appending.
    EXPECT_THROW(ElementData::Parse(MakeDataFile(108), '.').WithAddedElements(added, "x"), platform::EListError);
}

TEST(TileData, SyntheticElementsKeepZeroPoints)
{
    testsupport::TempFolder folder;
    const auto data = ElementData::Load(folder.Write("atomara.bkp", MakeDataFile(109, [](int n, int f, std::string& line) {
                                            if (n == 43 && f == field::Synthetic) line = "1";
                                            if (n == 43 && (f == field::BoilingPoint || f == field::MeltingPoint)) line = "--";
                                            if (n == 44 && f == field::Synthetic) line = "256"; // low byte 0
                                        })),
                                        '.');
    // Element 43's '--' temperatures read as 0 instead of throwing, because it is synthetic.
    const auto tc = TileDataFor(data, 43, '.');
    EXPECT_TRUE(tc.synthetic);
    EXPECT_EQ(tc.boilingPoint, 0);
    EXPECT_EQ(tc.meltingPoint, 0);
    // number is the element number as text; name, symbol and configuration come from fields 0, 1
    // and 6.
    EXPECT_EQ(tc.number, "43");
    EXPECT_EQ(tc.name, "e43f0");
    EXPECT_EQ(tc.symbol, "e43f1");
    EXPECT_EQ(tc.electronConfig, "e43f6");
    EXPECT_FALSE(TileDataFor(data, 44, '.').synthetic);
}

TEST(ElementData, CodesOfCrystalStructureAndAcidBase)
{
    EXPECT_EQ(CrystalStructureText("1"), "Cubic, face centered");
    EXPECT_EQ(CrystalStructureText("8"), "Monoclinic");
    // '9' matches no code and ' 1' has a leading space, so both give '--'.
    EXPECT_EQ(CrystalStructureText("9"), "--");
    EXPECT_EQ(CrystalStructureText(" 1"), "--");
    EXPECT_EQ(AcidBaseText("3"), "Amphoteric");
    EXPECT_EQ(AcidBaseText("--"), "--");
}
