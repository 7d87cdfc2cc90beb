#include "convert/core/unit_file_read.h"

#include "platform/core/file_errors.h"
#include "platform/core/file_lookup.h"
#include "platform/core/float_format.h"
#include "platform/core/number_conversion.h"
#include "platform/core/text_file.h"
#include "platform/core/text_trim.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace convert {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) { return platform::Trim(text, " \t"); }

void TrimRight(std::string& text) { text.erase(platform::TrimRight(text).size()); }

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// "+12", "-", "": what stands before the comma of a number written with a decimal comma.
bool IsSignedDigits(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return AllDigits(text);
}

// "5", "54", "5E+20": what follows the comma of such a number, up to the line end.
bool IsFractionDigits(std::string_view text)
{
    const auto exponent = text.find_first_of("eE");
    std::string_view power = exponent == std::string_view::npos ? std::string_view() : text.substr(exponent + 1);
    if (exponent != std::string_view::npos) {
        if (!power.empty() && (power.front() == '+' || power.front() == '-'))
            power.remove_prefix(1);
        if (power.empty() || !AllDigits(power))
            return false;
    }
    const auto digits = text.substr(0, exponent);
    return !digits.empty() && AllDigits(digits);
}

struct Item {
    std::string_view text;
    int line = 0;
    bool firstOnLine = false;
};

// Splits the file into items and counts lines as it goes. Blank lines carry no item,
// so a file cut short after a line end runs out of items instead of yielding empty ones.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

    // nullopt at the end of the file, and for a quote that is never closed or that stands
    // anywhere but around a whole item (QuoteFault then tells which): a name that held one
    // would otherwise come back cut.
    std::optional<Item> Next()
    {
        SkipSpace();
        if (pos_ == bytes_.size())
            return std::nullopt;
        Item item{{}, line_, line_ != lastItemLine_};
        if (bytes_[pos_] == '"') {
            const auto close = bytes_.find('"', pos_ + 1);
            if (close == std::string_view::npos)
                return QuoteFault();
            item.text = bytes_.substr(pos_ + 1, close - pos_ - 1);
            if (item.text.find_first_of("\r\n") != std::string_view::npos)
                return QuoteFault(); // a name is one line, as it is written
            pos_ = close + 1;
            const auto start = pos_;
            SkipToDelimiter();
            if (!TrimBlanks(bytes_.substr(start, pos_ - start)).empty())
                return QuoteFault();
        } else {
            const auto start = pos_;
            SkipToDelimiter();
            item.text = TrimBlanks(bytes_.substr(start, pos_ - start));
            if (item.text.find('"') != std::string_view::npos)
                return QuoteFault();
        }
        endedAtComma_ = pos_ < bytes_.size() && bytes_[pos_] == ',';
        SkipDelimiter();
        lastItemLine_ = item.line;
        return item;
    }

    // After an item that ended at a comma: the rest of its line, trimmed.
    std::optional<std::string_view> RestOfLineAfterComma() const
    {
        if (!endedAtComma_)
            return std::nullopt;
        auto end = pos_;
        while (end < bytes_.size() && !IsLineEnd(bytes_[end]))
            ++end;
        return TrimBlanks(bytes_.substr(pos_, end - pos_));
    }

    // Only blanks and line ends are left.
    bool AtEnd()
    {
        SkipSpace();
        return pos_ == bytes_.size();
    }

    bool QuoteFaulted() const { return quoteFault_; }
    int FaultLine() const { return line_; }
    int LastItemLine() const { return lastItemLine_; }

private:
    std::optional<Item> QuoteFault()
    {
        quoteFault_ = true;
        return std::nullopt;
    }

    // One character; a line feed, or a carriage return not followed by one, ends a line.
    void Advance()
    {
        const char c = bytes_[pos_++];
        if (c == '\n' || (c == '\r' && (pos_ == bytes_.size() || bytes_[pos_] != '\n')))
            ++line_;
    }

    void SkipSpace()
    {
        while (pos_ < bytes_.size() && (IsBlank(bytes_[pos_]) || IsLineEnd(bytes_[pos_])))
            Advance();
    }

    void SkipToDelimiter()
    {
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_]))
            ++pos_;
    }

    void SkipDelimiter()
    {
        if (pos_ >= bytes_.size())
            return;
        if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n')
            ++pos_;
        Advance();
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int lastItemLine_ = 0;
    bool endedAtComma_ = false;
    bool quoteFault_ = false;
};

// A fraction where a 16-bit integer belongs rounds to the nearest whole number (halves
// to even), as a conversion to a 16-bit integer does; nullopt beyond 16 bits.
std::optional<std::int16_t> ToInt16(std::string_view text)
{
    const auto number = platform::TryStrToFloat(text, '.');
    if (!number || std::fabs(*number) >= 32768.5)
        return std::nullopt;
    const auto whole = platform::RoundHalfEven(*number);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// Everything of a file, checked before any of it reaches the table.
struct ParsedUnits {
    int count = 0;
    std::vector<std::string_view> shortNames, longNames;
    std::vector<double> factors; // row by row, count × count
    std::vector<std::int16_t> widths;
};

bool StartsWithByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

class UnitFileParser {
public:
    explicit UnitFileParser(std::string_view bytes) : bytes_(bytes), reader_(bytes) {}

    // The units, or nullopt with the problem in Problem().
    std::optional<ParsedUnits> Parse()
    {
        if (StartsWithByteOrderMark(bytes_))
            return Fail(UnitFileProblem::ByteOrderMark, 1);
        if (reader_.AtEnd())
            return Fail(UnitFileProblem::Empty, 0);
        const auto countItem = reader_.Next();
        if (!countItem)
            return Ended();
        const auto count = ToInt16(countItem->text);
        if (!count || *count < 0)
            return Fail(UnitFileProblem::BadCount, countItem->line, countItem->text);
        if (*count > kMaxUnits)
            return Fail(UnitFileProblem::TooManyUnits, countItem->line, countItem->text);

        ParsedUnits units;
        units.count = *count;
        const auto n = static_cast<std::size_t>(units.count);
        units.shortNames.reserve(n);
        units.longNames.reserve(n);
        units.factors.reserve(n * n);
        units.widths.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (!Name(units.shortNames, kMaxUnitNameLength) || !Name(units.longNames, kMaxLongNameLength))
                return std::nullopt;
            for (std::size_t j = 0; j < n; ++j)
                if (!Factor(units.factors))
                    return std::nullopt;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const auto item = reader_.Next();
            if (!item)
                return Ended();
            const auto width = ToInt16(item->text);
            if (!width)
                return Fail(UnitFileProblem::BadWidth, item->line, item->text);
            units.widths.push_back(*width);
        }
        // Whatever follows the widths is ignored, unless a decimal comma has shifted the
        // items so that the file only seemed whole.
        if (suspect_ && !reader_.AtEnd())
            return Fail(UnitFileProblem::DecimalComma, suspect_->line, suspect_->text);
        return units;
    }

    const UnitFileRead& Problem() const { return problem_; }

private:
    // A problem after a decimal comma was seen is most likely its doing.
    std::nullopt_t Fail(UnitFileProblem problem, int line, std::string_view text = {})
    {
        if (suspect_) {
            problem = UnitFileProblem::DecimalComma;
            line = suspect_->line;
            text = suspect_->text;
        }
        problem_.problem = problem;
        problem_.line = line;
        problem_.text = std::string(text);
        return std::nullopt;
    }

    std::nullopt_t Ended()
    {
        if (reader_.QuoteFaulted())
            return Fail(UnitFileProblem::BadName, reader_.FaultLine());
        return Fail(UnitFileProblem::Truncated, reader_.LastItemLine());
    }

    bool Name(std::vector<std::string_view>& names, std::size_t maxLength)
    {
        const auto item = reader_.Next();
        if (!item) {
            Ended();
            return false;
        }
        if (item->text.size() > maxLength) {
            Fail(UnitFileProblem::NameTooLong, item->line, std::to_string(maxLength));
            return false;
        }
        names.push_back(item->text);
        return true;
    }

    bool Factor(std::vector<double>& factors)
    {
        const auto item = reader_.Next();
        if (!item) {
            Ended();
            return false;
        }
        // A line " 1,5" as the writer lays factors out, but with a decimal comma.
        std::optional<std::string> commaNumber;
        if (const auto rest = reader_.RestOfLineAfterComma();
            rest && item->firstOnLine && IsSignedDigits(item->text) && IsFractionDigits(*rest))
            commaNumber = std::string(item->text) + ',' + std::string(*rest);
        const auto value = platform::TryStrToFloat(item->text, '.');
        if (!value) {
            if (commaNumber)
                Fail(UnitFileProblem::DecimalComma, item->line, *commaNumber);
            else
                Fail(UnitFileProblem::BadNumber, item->line, item->text);
            return false;
        }
        // "1,5" also reads as the two factors 1 and 5; only what follows tells.
        if (commaNumber && !suspect_)
            suspect_ = Suspect{item->line, *commaNumber};
        factors.push_back(*value);
        return true;
    }

    struct Suspect {
        int line;
        std::string text;
    };

    std::string_view bytes_;
    ItemReader reader_;
    std::optional<Suspect> suspect_;
    UnitFileRead problem_;
};

} // namespace

UnitFileRead ReadUnitFile(UnitTable& table, std::string& stem, const std::filesystem::path& folder)
{
    TrimRight(stem);
    UnitFileRead read;
    const auto path = platform::FindFileNoCase(folder, stem + kUnitFileExtension);
    std::optional<std::string> bytes;
    if (path)
        bytes = platform::ReadFileBytes(*path, read.error);
    if (!bytes) {
        table.UnitCount = 0;
        if (!path || read.error == std::errc::no_such_file_or_directory)
            read.problem = UnitFileProblem::Missing;
        else if (read.error == platform::FileError::NotRegularFile)
            read.problem = UnitFileProblem::NotRegularFile;
        else
            read.problem = UnitFileProblem::Unreadable;
        return read;
    }
    read = ReadUnitText(table, *bytes);
    read.snapshot = platform::FileSnapshot::Of(*bytes);
    return read;
}

UnitFileRead ReadUnitText(UnitTable& table, std::string_view bytes)
{
    UnitFileParser parser(bytes);
    const std::optional<ParsedUnits> units = parser.Parse(); // its names point into bytes
    if (!units) {
        table.UnitCount = 0;
        return parser.Problem();
    }
    const int n = units->count;
    table.UnitCount = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        table.UnitNames[i] = units->shortNames[i - 1];
        table.ColumnNames[i] = table.UnitNames[i];
        table.LongNames[i] = units->longNames[i - 1];
        std::copy_n(units->factors.begin() + (i - 1) * n, n, table.Factors[i].begin() + 1);
        table.ColumnWidths[i] = units->widths[i - 1];
    }
    return {};
}

platform::FileSnapshot UnitFileSnapshot(const std::string& stem, const std::filesystem::path& folder)
{
    const auto path = platform::FindFileNoCase(folder, stem + kUnitFileExtension);
    return platform::FileSnapshot::FromRead(path ? platform::ReadFileBytes(*path) : std::nullopt);
}

} // namespace convert
