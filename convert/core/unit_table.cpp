/*
 * Turns a unit table into the text of its data file and writes that file, formats factors, sorts
 * units by short name and finds a unit by name. WriteUnitFile checks every name with
 * CheckUnitName, builds the text with UnitFileText, which uses IntegerLine and FormatFactor, and
 * replaces the file only while the snapshot still matches. SortUnits builds one permutation and
 * applies it to every per-unit array and to both the rows and the columns of Factors, so a unit's
 * names and factors stay together. Each function clamps UnitCount to 0..kMaxUnits before it
 * indexes the arrays.
 */
#include "convert/core/unit_table.h"

#include "convert/core/decimal_digits.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_lookup.h"
#include "platform/core/text_trim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

namespace convert {
namespace {

// Cuts the string to the length of its right-trimmed view, so trailing blanks are removed in
// place.
void TrimRight(std::string& text) { text.erase(platform::TrimRight(text).size()); }

// " 600 ": the place of a plus sign, the digits, a blank.
std::string IntegerLine(int value)
{
    // A negative value gets no leading blank because its minus takes the sign place: -5 gives "-5
    // \r\n", and 600 gives " 600 \r\n".
    return (value < 0 ? "" : " ") + std::to_string(value) + " \r\n";
}

// Rows and columns of the first `n` units in the order `order` gives.
void PermuteFactors(UnitTable& table, const std::vector<int>& order)
{
    // Slot 0 of `order` is unused, so it has n + 1 entries. The old n×n block is copied out first
    // because later reads could otherwise see cells already overwritten. With order {0, 2, 1}, the
    // new Factors[1][1] is old[(2-1)*2 + (2-1)], which is the old Factors[2][2].
    const auto n = order.size() - 1;
    std::vector<double> old(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            old[i * n + j] = table.Factors[i + 1][j + 1];
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= n; ++j)
            table.Factors[i][j] = old[(order[i] - 1) * n + (order[j] - 1)];
}

// Copies slots 1..order.size()-1 aside, then moves each one back to its new position. Slot 0 is
// left untouched.
template <typename T>
void Permute(std::array<T, kUnitSlots>& list, const std::vector<int>& order)
{
    std::vector<T> old(list.begin() + 1, list.begin() + static_cast<std::ptrdiff_t>(order.size()));
    for (std::size_t i = 1; i < order.size(); ++i)
        list[i] = std::move(old[order[i] - 1]);
}

} // namespace

// The widths come from `widths`, not from table.ColumnWidths. The reserve is only a capacity
// estimate: about 22 bytes per factor line and 40 per name line.
std::string UnitFileText(const UnitTable& table, const ColumnWidthList& widths)
{
    // A UnitCount outside 0..kMaxUnits is clamped, so the loops stay inside the arrays.
    const int n = std::clamp<int>(table.UnitCount, 0, kMaxUnits);
    std::string text = IntegerLine(n);
    text.reserve(static_cast<std::size_t>(n) * (n * 22 + 40) + 8);
    for (int i = 1; i <= n; ++i) {
        text += '"' + table.UnitNames[i] + "\",\"" + table.LongNames[i] + "\"\r\n";
        for (int j = 1; j <= n; ++j) {
            text += FormatFactor(table.Factors[i][j]);
            text += "\r\n";
        }
    }
    for (int i = 1; i <= n; ++i)
        text += IntegerLine(widths[i]);
    return text;
}

std::error_code WriteUnitFile(const UnitTable& table, std::string stem, const std::filesystem::path& folder,
                              const ColumnWidthList& widths, platform::FileSnapshot& onDisk)
{
    // Trimmed as ReadUnitFile trims, so that what is written can be read back.
    TrimRight(stem);
    // A name the file cannot hold is refused where it is typed; never written.
    const int n = std::clamp<int>(table.UnitCount, 0, kMaxUnits);
    // A bad name fails the whole write with invalid_argument before any file is touched.
    for (int i = 1; i <= n; ++i)
        if (CheckUnitName(table.UnitNames[i]) != UnitNameProblem::None || table.UnitNames[i].size() > kMaxUnitNameLength
            || CheckUnitName(table.LongNames[i]) != UnitNameProblem::None || table.LongNames[i].size() > kMaxLongNameLength)
            return std::make_error_code(std::errc::invalid_argument);
    const auto path = platform::ResolveFileNoCase(folder, stem + kUnitFileExtension);
    const std::string text = UnitFileText(table, widths);
    // Only a successful write updates `onDisk`, so the next write is compared against what was
    // just written. After a failure the old snapshot stays.
    const std::error_code error = platform::ReplaceFileIfUnchanged(path, onDisk, text);
    if (!error)
        onDisk = platform::FileSnapshot::Of(text);
    return error;
}

// The quote is checked first, so a name holding both a quote and a line break reports Quote.
UnitNameProblem CheckUnitName(std::string_view name)
{
    if (name.find('"') != std::string_view::npos)
        return UnitNameProblem::Quote;
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return UnitNameProblem::LineBreak;
    return UnitNameProblem::None;
}

std::string FormatFactor(double value)
{
    // Zero, NaN and infinities all come out as " 0", which the file reads as no known factor.
    if (value == 0 || !std::isfinite(value))
        return " 0";
    auto [digits, exponent] = SignificantDigits(std::fabs(value));
    // The largest doubles round up past the largest double at 15 digits and would not
    // read back; theirs are cut instead.
    constexpr const char* kLargestDigits = "179769313486231";
    // With digit strings of equal length, string comparison orders them as numbers do.
    if (exponent == 308 && digits > kLargestDigits)
        digits = kLargestDigits;
    // Trailing zeros go, but at least one digit is kept: "100000000000000" becomes "1". For an
    // all-zero string, npos + 1 wraps to 0 and the max keeps one digit.
    digits.erase(std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));

    std::string text(1, value < 0 ? '-' : ' ');
    const int count = static_cast<int>(digits.size());
    // Digits "15" with exponent 20 give "1", ".5" and "E+20". The %02d pads small exponents, as in
    // " 1E-07".
    if (exponent < -4 || exponent >= 15) {
        text += digits[0];
        if (count > 1)
            text += '.' + digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += power;
    } else if (exponent < 0) {
        // Exponent -3 with digits "25" puts two zeros after the point: " .0025".
        text += '.' + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        // Digits "6" with exponent 2 are padded to " 600".
        text += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        // Digits "125" with exponent 0 give " 1.25".
        text += digits.substr(0, exponent + 1) + '.' + digits.substr(exponent + 1);
    }
    return text;
}

void SortUnits(UnitTable& table)
{
    const int n = std::clamp<int>(table.UnitCount, 0, kMaxUnits);
    if (n < 2)
        return;
    // order[k] is the old position of the unit that goes to position k. std::string
    // compares bytes as unsigned char, so accented letters sort after "z".
    std::vector<int> order(static_cast<std::size_t>(n) + 1);
    // order[k] starts as k. Sorting from index 1 keeps slot 0 at 0, and stable_sort keeps equal
    // names in their old order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](int a, int b) { return table.UnitNames[a] < table.UnitNames[b]; });
    // Every per-unit array takes the same order, ColumnNames included, so it stays equal to
    // UnitNames.
    Permute(table.UnitNames, order);
    Permute(table.ColumnNames, order);
    Permute(table.LongNames, order);
    Permute(table.ColumnWidths, order);
    PermuteFactors(table, order);
}

// On duplicate names the lowest index wins.
std::optional<int> FindUnit(const UnitTable& table, std::string_view name)
{
    const int n = std::clamp<int>(table.UnitCount, 0, kMaxUnits);
    for (int i = 1; i <= n; ++i)
        if (table.UnitNames[i] == name)
            return i;
    return std::nullopt;
}

} // namespace convert
