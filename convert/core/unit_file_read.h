#pragma once
// Reading a unit data file (the format is shown in unit_table.h) whole or not at all,
// and saying what stopped it: a file the editor could not read whole must never be
// opened for editing, since its next save would write over what it did not show.
#include "convert/core/unit_table.h"
#include "platform/core/atomic_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace convert {

enum class UnitFileProblem {
    None,
    Missing,        // no file of that name
    NotRegularFile, // a folder, a FIFO or a device in its place
    Unreadable,     // the system refused to read it; `error` says why
    Empty,          // nothing but blanks and line ends
    ByteOrderMark,  // saved as Unicode text by an editor
    BadCount,       // the first item is no number of units (0 to 101)
    TooManyUnits,   // more than kMaxUnits
    BadNumber,      // a factor that is no number, or one too large for a double
    DecimalComma,   // a factor written "1,5"; the comma splits it into two items
    BadWidth,       // a column width that is no 16-bit integer
    BadName,        // a quote left open or standing inside a name
    NameTooLong,    // longer than kMaxUnitNameLength (short) or kMaxLongNameLength
    Truncated,      // the file ends before its last item
};

// The outcome of a read. `line` (from 1) is where the problem stands, and `text` the
// item found there (or, for NameTooLong, the limit); for Truncated, `line` is the last
// line the file has. `snapshot` is what the file held, for writing it back later.
struct UnitFileRead {
    UnitFileProblem problem = UnitFileProblem::None;
    int line = 0;
    std::string text;
    std::error_code error;
    platform::FileSnapshot snapshot = platform::FileSnapshot::Missing();

    explicit operator bool() const { return problem == UnitFileProblem::None; }
};

// Reads "<stem>.VAL" from `folder`, the file name matched without regard to case.
// `stem` loses its trailing blanks first, as the caller's variable keeps it. On any
// problem UnitCount becomes 0 and every other slot of the table stays untouched.
// Only a regular file is read, without blocking.
UnitFileRead ReadUnitFile(UnitTable& table, std::string& stem, const std::filesystem::path& folder);
// The same from the bytes of a file.
UnitFileRead ReadUnitText(UnitTable& table, std::string_view bytes);

// What "<stem>.VAL" in `folder` holds now, to replace it only if nobody changes it
// meanwhile; Missing when there is no such file or it cannot be read.
platform::FileSnapshot UnitFileSnapshot(const std::string& stem, const std::filesystem::path& folder);

} // namespace convert
