#pragma once
// Unit expressions as typed: one to four unit symbols laid out as the window's four
// rows, up to two multiplied ("*") over up to two multiplied ("/", then "*" or "/"):
// "km", "km/h", "kN*m", "t*km/h*d", "t*km/h/d". Rows pair position by position with
// the other side, first with first, each pair in one file.
//
// Symbols may hold "*", "/" and blanks themselves ("kg/m³", "lb/gal (US)", "N·s/m²"),
// so an expression is cut only where the cut yields known symbols, and of all the ways
// to read both sides the one with the fewest symbols wins: "kg/m³" to "lb/ft³" is one
// density, while "kN/m²" to "lbf/ft²" pairs kN with lbf and m² with ft², as no density
// symbol "lbf/ft²" exists. A symbol that several files hold takes the file that the
// other side's symbol is in too; when that still leaves a choice, the expression is
// ambiguous and its symbol is to be qualified by a file's stem ("Time:a").
#include "convert/core/conversion.h"
#include "convert/core/unit_catalogue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace convert {

struct PlannedRow {
    int file = -1;     // index into the catalogue's files
    std::string from;  // symbols as the file holds them, without a qualifier
    std::string to;
};

// Rows 1 and 2 form the numerator, rows 3 and 4 the denominator, as in the window.
using ConversionPlan = std::array<std::optional<PlannedRow>, kConversionRows>;

// Either the plan or a one-line message (ANSI) naming what is wrong: an unknown unit,
// an ambiguous one, units of different categories, sides of different shape.
struct PlanOutcome {
    std::optional<ConversionPlan> plan;
    std::string error;
};

PlanOutcome PlanConversion(const UnitCatalogue& catalogue, std::string_view from, std::string_view to);

} // namespace convert
