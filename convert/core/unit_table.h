#pragma once
// The unit table and its data files "<stem>.VAL": ANSI text, CR LF line ends. The
// count, then per unit its quoted short and long name and its row of factors, then
// the column widths (twips). Units m, dm, cm with 600-twip columns:
//
//    3                    <- count, a blank on either side
//   "m","metre"           <- unit 1
//    1                    <- Factors(1, 1) .. Factors(1, 3): how many of unit j
//    10                      make one unit 1
//    100
//   "dm","decimetre"
//    .1 / 1 / 10          <- (one per line)
//   "cm","centimetre"
//    .01 / .1 / 1
//    600 / 600 / 600      <- widths of units 1..3, a blank on either side
//
// Readers take items separated by commas or line ends, quoted or not
// (unit_file_read.h).
#include "platform/core/atomic_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace convert {

constexpr int kMaxUnits = 101;
constexpr int kUnitSlots = kMaxUnits + 1; // index 0 is never a unit: the file counts from 1
constexpr const char* kUnitFileExtension = ".VAL";
// What the unit boxes and the editor's labels show whole: a short name stands in a
// unit box and labels a grid row and column; a long name explains it.
constexpr std::size_t kMaxUnitNameLength = 32; // characters
constexpr std::size_t kMaxLongNameLength = 80; // characters

using ColumnWidthList = std::array<std::int16_t, kUnitSlots>; // twips, index 1..N

// Units 1..UnitCount are meaningful; slots above keep whatever they last held.
// Factors[i][j] is how many units j make one unit i: 1 on the diagonal, 0 where no
// factor has been entered. UnitNames and ColumnNames are always equal.
struct UnitTable {
    std::int16_t UnitCount = 0;
    std::array<std::string, kUnitSlots> UnitNames;
    std::array<std::string, kUnitSlots> ColumnNames;
    std::array<std::string, kUnitSlots> LongNames;
    std::array<std::array<double, kUnitSlots>, kUnitSlots> Factors{};
    ColumnWidthList ColumnWidths{};
};

// Writes units 1..UnitCount with `widths` (index 1..N) as their column widths,
// replacing "<stem>.VAL" (or a file whose name differs only in case) in one step, but
// only while it still holds what `onDisk` says it held when it was read: another
// program's change since then gives FileError::ChangedOnDisk and nothing is written.
// After a write `onDisk` describes the new contents. On failure the old file stays as
// it was and the error says why; the caller shows WriteErrorMessage.
std::error_code WriteUnitFile(const UnitTable& table, std::string stem, const std::filesystem::path& folder,
                              const ColumnWidthList& widths, platform::FileSnapshot& onDisk);

// What a data file cannot hold in a name: its items are quoted without escapes and
// end at a line break. (Longer names than kMaxUnitNameLength and kMaxLongNameLength
// are refused as well; the input fields do not take them.)
enum class UnitNameProblem { None, Quote, LineBreak };
UnitNameProblem CheckUnitName(std::string_view name);

// The file's bytes as WriteUnitFile lays them out.
std::string UnitFileText(const UnitTable& table, const ColumnWidthList& widths);

// A factor line: 15 significant digits, "-" or a blank in front, "." as decimal point
// and no zero before it (" .5"); exponent form below 1E-04 and from 1E+15 (" 1E-07",
// "-1.5E+20"). Zero and non-finite values are written " 0", "no factor known".
std::string FormatFactor(double value);

// Orders units 1..UnitCount by short name on byte codes (digits, capitals, small
// letters, then accented letters), keeping the order of equal names. Names, long
// names, widths, and the rows and columns of Factors move together.
void SortUnits(UnitTable& table);

// The first unit 1..UnitCount whose short name is exactly `name`.
std::optional<int> FindUnit(const UnitTable& table, std::string_view name);

} // namespace convert
