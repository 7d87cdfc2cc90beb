#pragma once
// Changes the unit database editor makes to the unit table, kept so that every factor
// still relates the same two units: completing a row and column from one typed
// factor, adding and removing a unit.
#include "convert/core/unit_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace convert {

// One unit r is Factors(r, c) units c: row and column r are completed from the
// reference unit n, the next unit (the one before for the last), taken as correct.
// The divisions run in exactly this order: q = Factors(n, c) / Factors(r, c), then
// Factors(r, i) = Factors(n, i) / q and each reciprocal. Nothing happens for one unit,
// a factor of 0, or a reference unit that has no factor for column c yet.
void FillFromFactor(UnitTable& table, int r, int c);

// A factor the file can hold with its reciprocal: 0 (none known yet), or finite with a
// finite reciprocal. 4.9E-324 is not: 1 / 4.9E-324 overflows to infinity.
bool IsStorableFactor(double factor);

// Unit k leaves the table; those after it move up, with their factors.
void RemoveUnit(UnitTable& table, int k);

// Appends unit N + 1 with no factors yet (0 against every unit, its own diagonal too).
// False, with the table unchanged, when it already holds kMaxUnits units.
bool AppendUnit(UnitTable& table, const std::string& name, const std::string& longName);

// Stores a new name and long name for unit k; its factors stay.
void RenameUnit(UnitTable& table, int k, const std::string& name, const std::string& longName);

// True when every factor of the table is known (not 0), or it holds at most one unit:
// only then may another unit be added.
bool AllFactorsKnown(const UnitTable& table);

// The last unit named `name`; 0 when there is none.
int LastUnitNamed(const UnitTable& table, std::string_view name);

} // namespace convert
