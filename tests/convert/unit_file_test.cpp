/*
 * Tests the unit data file round trip: ReadUnitFile parses a count, then for each unit a short and
 * long name followed by one factor per unit, then one column width per unit. UnitFileText and
 * WriteUnitFile write the fixed CRLF layout back. A read returns a UnitFileRead holding the
 * problem, the line, the offending text and a snapshot of the file on disk. WriteUnitFile takes
 * that snapshot and refuses to overwrite a file that changed since. The tests also cover the
 * 101-unit and name-length limits, damaged input, case-insensitive stems, failed replacements and
 * FormatFactor's fifteen-digit numbers.
 */
#include "convert/core/categories.h"
#include "convert/core/file_messages.h"
#include "convert/core/unit_file_read.h"
#include "convert/core/unit_table.h"
#include "platform/core/file_errors.h"
#include "platform/core/number_conversion.h"
#include "platform/core/text_file.h"
#include "tests/support/replace_failures.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

using namespace convert;

namespace {

// m, dm and cm with 600-twip columns, as the program writes it.
constexpr const char* kExampleFile =
    " 3 \r\n"
    "\"m\",\"metre\"\r\n 1\r\n 10\r\n 100\r\n"
    "\"dm\",\"decimetre\"\r\n .1\r\n 1\r\n 10\r\n"
    "\"cm\",\"centimetre\"\r\n .01\r\n .1\r\n 1\r\n"
    " 600 \r\n 600 \r\n 600 \r\n";

// Every slot of the list gets the same width, so a test never depends on which indices the writer
// reads.
ColumnWidthList Widths(std::int16_t width)
{
    ColumnWidthList widths{};
    widths.fill(width);
    return widths;
}

// A complete file of `n` units u1..un, unit i worth 10^(i - 1) of the first.
std::string MakeUnitFile(int n)
{
    // The count has a blank on each side, the same form as the first line of kExampleFile.
    std::string text = " " + std::to_string(n) + " \r\n";
    for (int i = 1; i <= n; ++i) {
        text += "\"u" + std::to_string(i) + "\",\"unit " + std::to_string(i) + "\"\r\n";
        // Row i, column j holds 10^(i - j); for n = 3, row 3 has " 1E2", " 1E1", " 1E0", so
        // exponent notation must parse and the diagonal is 1.
        for (int j = 1; j <= n; ++j)
            text += " 1E" + std::to_string(i - j) + "\r\n";
    }
    // Each column gets its own width, 500 + i, so a test can tell which width landed where; for n
    // = 101 the last is 601.
    for (int i = 1; i <= n; ++i)
        text += " " + std::to_string(500 + i) + " \r\n";
    return text;
}

// Writes over whatever the file holds now, as a test's fixture.
std::error_code WriteOver(const UnitTable& table, const std::string& stem, const std::filesystem::path& folder,
                          const ColumnWidthList& widths)
{
    // The snapshot is taken just before writing, so a fixture write never trips the
    // changed-on-disk check that a stale snapshot would.
    auto onDisk = UnitFileSnapshot(stem, folder);
    return WriteUnitFile(table, stem, folder, widths, onDisk);
}

std::size_t EntryCount(const std::filesystem::path& folder)
{
    // Counts every entry, not only .VAL files, so a temporary file left behind by a write raises
    // the count.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(UnitFile, ExampleFileReadsAndWritesBackByteForByte)
{
    testsupport::TempFolder folder;
    folder.Write("Metric.VAL", kExampleFile);
    UnitTable table;
    std::string stem = "Metric";
    // ReadUnitFile may rewrite the stem it is given (see the trimmed-stem test), so it is passed
    // as a variable.
    ASSERT_TRUE(ReadUnitFile(table, stem, folder.Path()));

    ASSERT_EQ(table.UnitCount, 3);
    // Units are numbered from 1; slot 0 is unused, hence the empty first entries.
    const char* names[] = {"", "m", "dm", "cm"};
    const char* longNames[] = {"", "metre", "decimetre", "centimetre"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.UnitNames[i], names[i]);
        EXPECT_EQ(table.ColumnNames[i], names[i]);
        EXPECT_EQ(table.LongNames[i], longNames[i]);
        EXPECT_EQ(table.ColumnWidths[i], 600);
    }
    // Factors[row][column]: row m, column cm is 100, as 1 m = 100 cm; row cm, column m is .01.
    EXPECT_EQ(table.Factors[1][3], 100);
    // Exact equality: ".01" in the file must parse to the same double as the literal 0.01.
    EXPECT_EQ(table.Factors[3][1], 0.01);
    EXPECT_EQ(table.Factors[2][2], 1);

    table.ColumnWidths.fill(0); // the writer takes the caller's widths, not the table's
    ASSERT_FALSE(WriteOver(table, "Copy", folder.Path(), Widths(600)));
    // Byte equality pins the layout: a blank before positive numbers, no zero before the period,
    // widths padded on both sides, CRLF after every line.
    EXPECT_EQ(folder.Read("Copy.VAL"), kExampleFile);
}

TEST(UnitFile, ItemsMayBeQuotedOrNotAndSeparatedByCommasOrAnyLineEnd)
{
    testsupport::TempFolder folder;
    // Items split on commas and on LF, CR or CRLF. Bare names lose their surrounding blanks and
    // tab. Numbers may be written as 1E+1, 1e-2, +.1 or 1. and the blank line is skipped.
    folder.Write("Loose.VAL", "3,\"m\",\"metre\",1,10,100\n"
                              "  dm ,  decimetre\t, .1 ,1, 1E+1\r"
                              "\"cm\" ,\"centimetre\", 1e-2, +.1, 1.\r\n"
                              "\r\n"
                              "600,600,600\r\n"
                              "anything after the widths is ignored\r\n");
    UnitTable table;
    std::string stem = "Loose";
    ASSERT_TRUE(ReadUnitFile(table, stem, folder.Path()));
    // Writing with the widths just read must give the canonical form of the same table,
    // kExampleFile.
    EXPECT_EQ(UnitFileText(table, table.ColumnWidths), kExampleFile);
}

TEST(UnitFile, NamesKeepCommasAndOuterBlanksAndFactorsTheirDigits)
{
    UnitTable table;
    table.UnitCount = 2;
    table.UnitNames[1] = table.ColumnNames[1] = "a,b";
    table.LongNames[1] = "  blanks around  ";
    table.UnitNames[2] = table.ColumnNames[2] = " x";
    table.LongNames[2] = "";
    // Slot 0 of each row is unused; 1/3 checks the fifteen-digit cut.
    table.Factors[1] = {0, 1, 1.0 / 3};
    table.Factors[2] = {0, 3, 1};

    testsupport::TempFolder folder;
    ASSERT_FALSE(WriteOver(table, "Names", folder.Path(), Widths(700)));
    // Nine lines: the count, two units of a name line and two factors each, then two widths.
    const auto lines = platform::SplitLines(folder.Read("Names.VAL"));
    ASSERT_EQ(lines.size(), 9u);
    // Quoted names are kept as they are, so the comma and the outer blanks survive the round trip.
    EXPECT_EQ(lines[1], "\"a,b\",\"  blanks around  \"");
    EXPECT_EQ(lines[3], " .333333333333333"); // a blank, a period and fifteen 3s
    EXPECT_EQ(lines[4], "\" x\",\"\"");

    UnitTable back;
    std::string stem = "Names";
    ASSERT_TRUE(ReadUnitFile(back, stem, folder.Path()));
    EXPECT_EQ(back.UnitNames[1], "a,b");
    EXPECT_EQ(back.LongNames[1], "  blanks around  ");
    EXPECT_EQ(back.UnitNames[2], " x");
    EXPECT_EQ(back.LongNames[2], "");
    // The value read back is the fifteen-digit number that was written, not 1/3.
    EXPECT_EQ(back.Factors[1][2], 0.333333333333333);
    EXPECT_EQ(back.ColumnWidths[2], 700);
}

TEST(UnitFile, EmptyTableIsTheCountLineAlone)
{
    testsupport::TempFolder folder;
    UnitTable table;
    table.UnitNames[1] = "left over"; // beyond UnitCount: not written
    ASSERT_FALSE(WriteOver(table, "Empty", folder.Path(), Widths(600)));
    // With UnitCount 0, nothing follows the count line, not even widths.
    EXPECT_EQ(folder.Read("Empty.VAL"), " 0 \r\n");

    // Set to 5 so the read must reset the count to 0 rather than leave it.
    table.UnitCount = 5;
    std::string stem = "Empty";
    EXPECT_TRUE(ReadUnitFile(table, stem, folder.Path()));
    EXPECT_EQ(table.UnitCount, 0);
}

TEST(UnitFile, HoldsAtMost101Units)
{
    testsupport::TempFolder folder;
    folder.Write("Big.VAL", MakeUnitFile(101));
    folder.Write("TooBig.VAL", MakeUnitFile(102));

    UnitTable table;
    std::string stem = "Big";
    ASSERT_TRUE(ReadUnitFile(table, stem, folder.Path()));
    EXPECT_EQ(table.UnitCount, 101);
    EXPECT_EQ(table.UnitNames[101], "u101");
    EXPECT_EQ(table.LongNames[101], "unit 101");
    // Row 101, column 1 is 1E100, because the exponent is i - j = 100.
    EXPECT_EQ(table.Factors[101][1], 1e100);
    EXPECT_EQ(table.Factors[1][101], 1e-100);
    EXPECT_EQ(table.ColumnWidths[101], 601);

    stem = "TooBig";
    // The 102-unit file is refused, and the refusal leaves the count at 0.
    EXPECT_FALSE(ReadUnitFile(table, stem, folder.Path()));
    EXPECT_EQ(table.UnitCount, 0);
}

// Every damaged file is refused whole, says what is wrong and where, and none of it
// reaches the table.
TEST(UnitFile, DamagedFilesSayWhatAndWhereAndLeaveTheTableAlone)
{
    const std::string example = kExampleFile;
    // Copies the example and replaces the first occurrence of `line`; each pattern carries
    // neighbouring line ends or values so that it hits one chosen line.
    const auto replaced = [&example](const char* line, const char* by) {
        return std::string(example).replace(example.find(line), std::string_view(line).size(), by);
    };
    const auto oneUnit = [](const std::string& shortName, const std::string& longName) {
        return " 1 \r\n\"" + shortName + "\",\"" + longName + "\"\r\n 1\r\n 600 \r\n";
    };
    using P = UnitFileProblem;
    struct Case { const char* name; std::string bytes; UnitFileProblem problem; int line; std::string text; };
    std::vector<Case> cases = {
        {"empty file", "", P::Empty, 0, ""},
        {"blank lines only", " \r\n\r\n", P::Empty, 0, ""},
        {"saved as UTF-8 with a BOM", "\xEF\xBB\xBF" + example, P::ByteOrderMark, 1, ""},
        {"negative count", " -1 \r\n", P::BadCount, 1, "-1"},
        {"count not a number", "three\r\n", P::BadCount, 1, "three"},
        {"102 units", MakeUnitFile(102), P::TooManyUnits, 1, "102"},
        {"factor not a number", replaced("\r\n 10\r\n", "\r\n ten\r\n"), P::BadNumber, 4, "ten"},
        {"two numbers in one item", replaced("\r\n 10\r\n", "\r\n 1 0\r\n"), P::BadNumber, 4, "1 0"},
        {"NaN", replaced("\r\n 10\r\n", "\r\n NaN\r\n"), P::BadNumber, 4, "NaN"},
        {"INF", replaced("\r\n 10\r\n", "\r\n -INF\r\n"), P::BadNumber, 4, "-INF"},
        {"beyond a double", replaced("\r\n 10\r\n", "\r\n 1E999\r\n"), P::BadNumber, 4, "1E999"},
        {"decimal comma", replaced("\r\n 10\r\n", "\r\n 2,5\r\n"), P::DecimalComma, 4, "2,5"},
        {"decimal comma, nothing before it", replaced(" .1\r\n", " ,1\r\n"), P::DecimalComma, 7, ",1"},
        // Read as two items, the last unit's "1,5" would only shift the widths.
        {"decimal comma in the last unit", replaced(" .1\r\n 1\r\n 600", " .1\r\n 1,5\r\n 600"), P::DecimalComma,
         13, "1,5"},
        {"width out of range", replaced(" 600 \r\n 600 \r\n 600 ", " 600 \r\n 600 \r\n 70000"), P::BadWidth, 16,
         "70000"},
        {"quote never closed", " 1 \r\n\"m\",\"metre\r\n 1\r\n 600 \r\n", P::BadName, 2, ""},
        {"quote inside a quoted name", oneUnit("m\"x", "metre"), P::BadName, 2, ""},
        {"quote inside a bare name", " 1 \r\nm\"x,\"metre\"\r\n 1\r\n 600 \r\n", P::BadName, 2, ""},
        {"line break inside a name", oneUnit("m", "me\r\ntre"), P::BadName, 2, ""},
        {"short name too long", oneUnit(std::string(kMaxUnitNameLength + 1, 'x'), ""), P::NameTooLong, 2, "32"},
        {"long name too long", oneUnit("x", std::string(kMaxLongNameLength + 1, 'x')), P::NameTooLong, 2, "80"},
        {"a name of 10 MB", oneUnit(std::string(10'000'000, 'x'), ""), P::NameTooLong, 2, "32"},
    };
    // Cut after every line but the last.
    int lines = 0;
    for (std::size_t end = example.find("\r\n"); end + 2 < example.size(); end = example.find("\r\n", end + 2))
        cases.push_back({"cut short", example.substr(0, end + 2), P::Truncated, ++lines, ""});

    // The table holds another category before each bad read; none of the bad file
    // may reach it.
    testsupport::TempFolder folder;
    // Four units with widths 501 to 504; row 1, column 2 is 1E-1, the 0.1 checked below.
    folder.Write("Good.VAL", MakeUnitFile(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("Bad.VAL", c.bytes);
        UnitTable table;
        std::string stem = "Good";
        // A good read before each bad one fills the table, so a bad read that stored anything
        // would show.
        ASSERT_TRUE(ReadUnitFile(table, stem, folder.Path()));
        stem = "Bad";
        const UnitFileRead read = ReadUnitFile(table, stem, folder.Path());
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(read.text, c.text);
        // The bad read zeroes only the count; the names, factors and widths of the good read are
        // still there, so nothing of the bad file was stored.
        EXPECT_EQ(table.UnitCount, 0);
        EXPECT_EQ(table.UnitNames[1], "u1");
        EXPECT_EQ(table.ColumnNames[1], "u1");
        EXPECT_EQ(table.LongNames[1], "unit 1");
        EXPECT_EQ(table.Factors[1][2], 0.1);
        EXPECT_EQ(table.ColumnWidths[1], 501);
    }

    UnitTable table;
    std::string stem = "Missing";
    EXPECT_EQ(ReadUnitFile(table, stem, folder.Path()).problem, P::Missing);
    std::filesystem::create_directory(folder.Path() / "Folder.VAL");
    stem = "Folder";
    // A directory with the file's name is refused, not read.
    EXPECT_EQ(ReadUnitFile(table, stem, folder.Path()).problem, P::NotRegularFile);
    // A FIFO would block a reader until a writer comes; it is refused at once.
    ASSERT_EQ(::mkfifo((folder.Path() / "Fifo.VAL").c_str(), 0600), 0);
    stem = "Fifo";
    EXPECT_EQ(ReadUnitFile(table, stem, folder.Path()).problem, P::NotRegularFile);
}

// A loose file may hold two whole numbers on a line; only a file that a decimal comma
// has damaged is refused for one.
TEST(UnitFile, TwoNumbersOnALineAreNoDecimalCommaInAWholeFile)
{
    UnitTable table;
    // Here "1,100" is read as the two factors 1 and 100 because every count fits. In the damaged
    // last unit, "1,5" would leave one item too many, so it is reported as a decimal comma.
    EXPECT_TRUE(ReadUnitText(table, " 2 \r\n\"m\",\"\"\r\n1,100\r\n\"cm\",\"\"\r\n.01,1\r\n600,600\r\n"));
    EXPECT_EQ(table.Factors[1][2], 100);
}

TEST(UnitFile, ProblemsAreSaidInEachLanguage)
{
    UnitFileRead read;
    read.problem = UnitFileProblem::BadNumber;
    read.line = 4;
    read.text = "ten";
    EXPECT_EQ(UnitFileMessage(Language::German, "Length.VAL", read).text,
              "Die Einheitendatei Length.VAL kann nicht gelesen werden:\nZeile 4: \x84ten\x93 ist keine g\xFCltige Zahl.");
    EXPECT_EQ(UnitFileMessage(Language::English, "Length.VAL", read).text,
              "The unit data file Length.VAL cannot be read:\nLine 4: \"ten\" is not a valid number.");
    EXPECT_EQ(UnitFileMessage(Language::French, "Length.VAL", read).title, "Erreur");
    // A line break followed by 30 characters: the expected text shows the break replaced by '?'
    // and the whole cut to 24 characters before the closing mark.
    read.text = "x\n" + std::string(30, 'x');
    EXPECT_EQ(UnitFileProblemText(read, Language::English),
              "Line 4: \"x?" + std::string(22, 'x') + "\x85\" is not a valid number"); // cut, no line break

    read.problem = UnitFileProblem::Missing;
    EXPECT_EQ(UnitFileMessage(Language::French, "Time.VAL", read).text, "Le fichier d'unit\xE9s Time.VAL est absent.");
    // Only the ending is checked, the sentence telling the user a missing file is copied again at
    // the next start.
    EXPECT_TRUE(EditorRefusesMessage(Language::English, "Time.VAL", read).text.ends_with(
        "Mensuro copies the shipped one at its next start."));
}

// Two copies of the program read the same file; the second to save must not undo the
// first's change.
TEST(UnitFile, AWriteOverAnotherProgramsChangeIsRefused)
{
    testsupport::TempFolder folder;
    folder.Write("Metric.VAL", kExampleFile);
    UnitTable first, second;
    std::string stem = "Metric";
    const auto firstRead = ReadUnitFile(first, stem, folder.Path());
    const auto secondRead = ReadUnitFile(second, stem, folder.Path());
    // Copies, because WriteUnitFile updates the snapshot it is given to what it wrote.
    auto firstOnDisk = firstRead.snapshot, secondOnDisk = secondRead.snapshot;

    first.UnitNames[1] = first.ColumnNames[1] = "metre";
    // An empty error_code means the write succeeded.
    ASSERT_FALSE(WriteUnitFile(first, stem, folder.Path(), Widths(600), firstOnDisk));
    second.UnitNames[2] = second.ColumnNames[2] = "decimetre";
    // The second's snapshot still describes the file before the first's write, so its write is
    // refused.
    EXPECT_EQ(WriteUnitFile(second, stem, folder.Path(), Widths(600), secondOnDisk), platform::FileError::ChangedOnDisk);
    EXPECT_EQ(folder.Read("Metric.VAL"), UnitFileText(first, Widths(600)));

    // The first goes on saving: each write knows what it left.
    first.Factors[1][2] = 10.5;
    // firstOnDisk was updated by the first's previous write, so this write matches the disk and
    // succeeds.
    EXPECT_FALSE(WriteUnitFile(first, stem, folder.Path(), Widths(600), firstOnDisk));
    EXPECT_EQ(folder.Read("Metric.VAL"), UnitFileText(first, Widths(600)));
}

TEST(UnitFile, FileNamesMatchWithoutRegardToCase)
{
    testsupport::TempFolder folder;
    folder.Write("LENGTH.val", kExampleFile);

    UnitTable table;
    // Trailing blanks are trimmed, and the stem matches "LENGTH.val" regardless of case.
    std::string stem = "Length   ";
    ASSERT_TRUE(ReadUnitFile(table, stem, folder.Path()));
    EXPECT_EQ(stem, "Length"); // the caller's variable keeps the trimmed stem
    EXPECT_EQ(table.UnitCount, 3);

    table.UnitCount = 1;
    ASSERT_FALSE(WriteOver(table, "Length", folder.Path(), Widths(600)));
    // One entry: the write replaced the existing LENGTH.val instead of adding a Length.VAL beside
    // it.
    EXPECT_EQ(EntryCount(folder.Path()), 1u); // replaced, not duplicated
    EXPECT_EQ(folder.Read("LENGTH.val"), " 1 \r\n\"m\",\"metre\"\r\n 1\r\n 600 \r\n");
}

TEST(UnitFile, FailedWriteKeepsWhatWasThere)
{
    testsupport::TempFolder folder;
    folder.Write("Metric.VAL", kExampleFile);
    UnitTable table;
    std::string stem = "Metric";
    ASSERT_TRUE(ReadUnitFile(table, stem, folder.Path()));

    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directories(folder.Path() / "busy.val" / "inside");
    EXPECT_TRUE(WriteOver(table, "Busy", folder.Path(), Widths(600)));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "busy.val" / "inside"));
    // Metric.VAL and busy.val only.
    EXPECT_EQ(EntryCount(folder.Path()), 2u); // no temporary file left behind

    // A folder that does not exist fails the write; the real file is untouched.
    EXPECT_TRUE(WriteOver(table, "Metric", folder.Path() / "missing", Widths(600)));
    EXPECT_EQ(folder.Read("Metric.VAL"), kExampleFile);

    // Each step of the replacement is made to fail in turn; every time, the old contents and only
    // two entries remain.
    for (const auto step : testsupport::kReplaceSteps) {
        testsupport::ScopedReplaceFailure failing(step);
        EXPECT_TRUE(WriteOver(table, "Metric", folder.Path(), Widths(600)));
        EXPECT_EQ(folder.Read("Metric.VAL"), kExampleFile);
        EXPECT_EQ(EntryCount(folder.Path()), 2u);
    }

    // A name the file cannot hold is never written: read back, it would be cut or refused.
    struct Names { std::string shortName, longName; };
    for (const Names& names : {Names{"m", "in\""}, Names{"m", "line\nbreak"},
                               Names{std::string(kMaxUnitNameLength + 1, 'm'), ""},
                               Names{"m", std::string(kMaxLongNameLength + 1, 'm')}}) {
        UnitTable named = table;
        named.UnitNames[2] = named.ColumnNames[2] = names.shortName;
        named.LongNames[2] = names.longName;
        // The names are refused with invalid_argument before anything is written, so the file on
        // disk is unchanged.
        EXPECT_EQ(WriteOver(named, "Metric", folder.Path(), Widths(600)), std::errc::invalid_argument);
        EXPECT_EQ(folder.Read("Metric.VAL"), kExampleFile);
    }
    // Names exactly at the limits are accepted and read back.
    UnitTable longest = table;
    longest.UnitNames[2] = longest.ColumnNames[2] = std::string(kMaxUnitNameLength, 'm');
    longest.LongNames[2] = std::string(kMaxLongNameLength, 'm');
    ASSERT_FALSE(WriteOver(longest, "Longest", folder.Path(), Widths(600)));
    stem = "Longest";
    EXPECT_TRUE(ReadUnitFile(longest, stem, folder.Path()));
}

TEST(UnitFile, StandardFilesReadAndWriteBackByteForByte)
{
    testsupport::TempFolder folder;
    for (const auto& category : kStandardCategories) {
        const char* name = category.stem;
        std::string stem = name;
        UnitTable table;
        ASSERT_TRUE(ReadUnitFile(table, stem, CONVERT_DATA_DIR)) << name;
        EXPECT_GT(table.UnitCount, 0) << name;
        // The table's own widths are written, so the copy must equal the shipped file byte for
        // byte.
        ASSERT_FALSE(WriteOver(table, stem, folder.Path(), table.ColumnWidths));
        const auto original = platform::ReadFileBytes(std::filesystem::path(CONVERT_DATA_DIR) / (stem + ".VAL"));
        ASSERT_TRUE(original) << name;
        EXPECT_EQ(folder.Read(stem + ".VAL"), *original) << name;
    }
}

TEST(FormatFactor, FifteenDigitsPlainOrWithExponent)
{
    struct Case { double value; const char* text; };
    // A blank or minus sign, no zero before the period, up to fifteen significant digits, plain
    // from 1E-04 to below 1E+15, otherwise a mantissa with E, a sign and at least two exponent
    // digits.
    const Case cases[] = {
        {1, " 1"},
        {100, " 100"},
        {1e6, " 1000000"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-2, "-2"},
        {0.01, " .01"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {1e-4, " .0001"},                      // the smallest plain magnitude
        {0.00012, " .00012"},
        {9.99999999999999e-5, " 9.99999999999999E-05"},
        {9.9999999999999999e-5, " .0001"},     // rounds up into plain notation
        {2.54e-5, " 2.54E-05"},
        {1e-7, " 1E-07"},
        {1e-100, " 1E-100"},
        {123456789012345.6, " 123456789012346"},
        {999999999999999.9, " 1E+15"},         // rounds up into exponent notation
        {9.4607304725808e15, " 9.4607304725808E+15"},
        {1.5e20, " 1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {0, " 0"},
        {1.7976931348623157e308, " 1.79769313486231E+308"}, // cut, not rounded past the largest double
        {-1.7976931348623151e308, "-1.79769313486231E+308"},
        {1.797693134862314e308, " 1.79769313486231E+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFactor(c.value), c.text) << c.value;
        // Every text must parse back with a period separator to a finite double, which is why the
        // largest double is cut and not rounded up.
        EXPECT_TRUE(std::isfinite(platform::StrToFloat(c.text, '.'))) << c.text; // reads back
    }
}
