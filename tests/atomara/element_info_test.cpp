/*
 * Tests the rows of the element information view. InfoRowText formats one field of one element for
 * a row of kInfoRows, adding units or turning codes into words, and CopyAllInfoText joins a title
 * line and the row values into one text. Data builds 109 elements of placeholder fields that the
 * callback can change.
 */
#include "atomara/core/element_info.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace atomara;

namespace {

// 109 elements whose fields read "e<n>f<F>", with a few set by the test.
ElementData Data(const std::function<void(int, int, std::string&)>& edit)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= kClassicElementCount; ++n)
        for (int f = 0; f < kFieldsPerElement; ++f) {
            std::string line = "e" + std::to_string(n) + "f" + std::to_string(f);
            edit(n, f, line);
            lines.push_back(line);
        }
    return ElementData(std::move(lines));
}

std::vector<std::string> Rows(const ElementData& data, int n)
{
    std::vector<std::string> rows;
    // One text per row in kInfoRows order, so the indexes below are row positions.
    for (const InfoRow& row : kInfoRows)
        rows.push_back(InfoRowText(data, n, row));
    return rows;
}

} // namespace

TEST(ElementInfo, RowsCarryTheirUnitsAndCodes)
{
    const ElementData data = Data([](int n, int f, std::string& line) {
        if (n != 1 && n != 43)
            return;
        // The map also applies to element 43, which gets these values first and then the four
        // changes below.
        const std::map<int, std::string> hydrogen = {
            {2, "1.008"}, {3, "20.28"}, {4, "14.01"}, {5, "0.08988 g/L (Gas 273K)"}, {6, "1s1"}, {7, "-1,+1"},
            {8, "4"}, {9, "3"}, {10, "2.2"}, {11, "0.904"}, {12, "0.117"}, {13, "--"}, {14, "0.1805"},
            {15, "14.304"}, {16, "13.5984 eV"}, {17, "11.42"}, {18, "0.25"}, {19, "0.31"}, {20, "0"}};
        if (const auto it = hydrogen.find(f); it != hydrogen.end())
            line = it->second;
        if (n == 43 && f == field::Synthetic)
            line = "1";
        if (n == 43 && f == field::DensityText)
            line = "--";
        if (n == 43 && f == field::CrystalStructure)
            line = "2";
        if (n == 43 && f == field::AcidBase)
            line = "3 "; // codes are compared whole
    });
    // Row order differs from field order: row 1 shows the oxidation states, rows 6 and 7 turn
    // codes 3 and 4 into words, '--' gets no unit, and flag 0 reads No.
    EXPECT_EQ(Rows(data, 1), (std::vector<std::string>{
                                 "1.008 g/mol", "-1,+1", "20.28 K", "14.01 K", "0.08988 g/L (Gas 273K)", "1s1",
                                 "Amphoteric", "Hexagonal", "2.2", "0.904 kJ/mol", "0.117 kJ/mol", "--",
                                 "0.1805 Wm-\xB9K-\xB9 (at 300 K)", "14.304 Jg-\xB9K-\xB9 (at 300 K)", "13.5984 eV",
                                 "11.42 cm\xB3/mol", "0.25 \xC5", "0.31 \xC5", "No"}));
    const auto technetium = Rows(data, 43);
    // Technetium's '--' density shows bare, its acid-base code '3 ' matches nothing, code 2 reads
    // as body-centred cubic and flag 1 gives Yes.
    EXPECT_EQ(technetium[4], "--");
    EXPECT_EQ(technetium[6], "--");
    EXPECT_EQ(technetium[7], "Cubic, body centered");
    EXPECT_EQ(technetium[18], "Yes");
}

TEST(ElementInfo, UnitAndCodeRowsCutTo50PlainRowsDoNot)
{
    // 60 characters: the weight row keeps 50 and adds its unit, while the oxidation-state row
    // keeps all 60.
    const std::string longText(60, '7');
    const ElementData data = Data([&](int n, int f, std::string& line) {
        if (n == 2 && (f == field::AtomicWeightText || f == field::OxidationStates))
            line = longText;
        if (n == 2 && f == field::Synthetic)
            line = "256"; // the low byte decides: not synthetic
        if (n == 2 && f == field::DensityText)
            line = "5 (liquid)";
    });
    const auto rows = Rows(data, 2);
    EXPECT_EQ(rows[0], std::string(50, '7') + " g/mol");
    EXPECT_EQ(rows[1], longText);
    // A density text with words after the number passes unchanged.
    EXPECT_EQ(rows[4], "5 (liquid)");
    EXPECT_EQ(rows[18], "No");
}

TEST(ElementInfo, ASyntheticFlagThatIsNoIntegerIsReported)
{
    const ElementData data = Data([](int, int f, std::string& line) {
        if (f == field::Synthetic)
            line = "yes";
    });
    try {
        // The synthetic row converts the flag to an integer, so 'yes' throws instead of being
        // shown.
        InfoRowText(data, 5, kInfoRows[18]);
        FAIL() << "no error";
    } catch (const platform::EConvertError& error) {
        EXPECT_STREQ(error.what(), "'yes' is not a valid integer value");
    }
}

TEST(ElementInfo, CopyAllIsTwentyLinesWithoutABreakAfterTheLast)
{
    std::vector<std::string> values;
    // v1 to v19 make each row's place in the output visible.
    for (std::size_t r = 0; r < kInfoRowCount; ++r)
        values.push_back("v" + std::to_string(r + 1));
    const std::string text = CopyAllInfoText("1", "H", "Hydrogen", values);
    // 37 characters: the 16-character title and CR-LF, then the 17 characters of 'Atomic Weight:
    // v1' and CR-LF.
    EXPECT_EQ(text.substr(0, 37), "1 - H - Hydrogen\r\nAtomic Weight: v1\r\n");
    EXPECT_TRUE(text.ends_with("\r\nSynthetic: v19"));
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++breaks;
    // A title and 19 rows joined by CR-LF give 19 breaks.
    EXPECT_EQ(breaks, 19u);
    EXPECT_EQ(text.find('\n', text.size() - 1), std::string::npos);
}
