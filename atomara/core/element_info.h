#pragma once
// What the element information window shows: nineteen captioned rows built from the
// element's fields, each value with its unit, and the text "Copy All Info" puts on
// the clipboard. ANSI text.
#include "atomara/core/element_data.h"

#include <array>
#include <string>
#include <vector>

namespace atomara {

enum class InfoRowKind {
    Plain,     // shown as it stands, at any length
    Unit,      // cut to 50 characters, the unit appended unless "--"
    Density,   // as Unit, but no unit after a text ending in ")"
    AcidBase,  // field 9 decoded
    Crystal,   // field 8 decoded
    Synthetic, // field 20 as "Yes" or "No"
};

struct InfoRow {
    const char* caption;
    int field;
    InfoRowKind kind;
    const char* unit; // ANSI; appended as it stands, leading blank included
};

constexpr std::size_t kInfoRowCount = 19;
extern const std::array<InfoRow, kInfoRowCount> kInfoRows;

// Rows alternate between two colour classes, starting with the odd class at row 1.
constexpr bool IsOddInfoRow(std::size_t index) { return index % 2 == 0; } // index 0 is row 1

// The value text of `row` for element n. Raises EConvertError for a synthetic flag
// that is not an integer ("'%s' is not a valid integer value").
std::string InfoRowText(const ElementData& data, int n, const InfoRow& row);

// "26 - Fe - Iron", then per row CR LF, the caption, one blank and the value; no line
// break after the last row.
std::string CopyAllInfoText(const std::string& number, const std::string& symbol, const std::string& name,
                            const std::vector<std::string>& values);

} // namespace atomara
