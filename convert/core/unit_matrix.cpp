/*
 * Edits a UnitTable in place: its names and its square factor matrix, indexed from 1 to UnitCount,
 * which Count clamps to 0 through kMaxUnits. A zero factor means unknown. FillFromFactor derives a
 * whole row and its reciprocals from one entered factor. RemoveUnit and AppendUnit shift or clear
 * a unit's row and column together, and AllFactorsKnown reports whether any zero remains.
 */
#include "convert/core/unit_matrix.h"

#include <algorithm>
#include <cmath>

namespace convert {
namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

int Count(const UnitTable& table) { return std::clamp<int>(table.UnitCount, 0, kMaxUnits); }

} // namespace

void FillFromFactor(UnitTable& table, int r, int c)
{
    const int n = Count(table);
    auto& f = table.Factors;
    // With one unit or a zero factor there is nothing to derive, and dividing by zero is avoided.
    if (n <= 1 || f[At(r)][At(c)] == 0)
        return;
    f[At(c)][At(r)] = 1 / f[At(r)][At(c)];
    // The diagonal is set before q is computed, so when reference equals c the quotient uses 1.
    f[At(r)][At(r)] = 1;
    f[At(c)][At(c)] = 1;
    const int reference = r < n ? r + 1 : r - 1;
    // Row r is rebuilt as the reference row divided by q. For example, f[ref][c]=1000 and
    // f[r][c]=10 give q=100, and f[r][c] comes back as 1000/100=10.
    const double q = f[At(reference)][At(c)] / f[At(r)][At(c)]; // units r in one unit n
    // An unknown factor in the reference row leaves only the entered pair filled in.
    if (q == 0)
        return;
    for (int i = 1; i <= n; ++i) {
        f[At(r)][At(i)] = f[At(reference)][At(i)] / q;
        // A zero in the reference row stays unknown in row r, and the matching column entry keeps
        // its old value.
        if (f[At(r)][At(i)] != 0)
            f[At(i)][At(r)] = 1 / f[At(r)][At(i)];
    }
    // The loop wrote f[r][r] as a quotient that rounding may move off 1.
    f[At(r)][At(r)] = 1;
    f[At(c)][At(c)] = 1;
}

// Zero, meaning unknown, is allowed; otherwise the reciprocal must be finite too, so 1e-320 fails
// because its inverse overflows.
bool IsStorableFactor(double factor) { return factor == 0 || (std::isfinite(factor) && std::isfinite(1 / factor)); }

void RemoveUnit(UnitTable& table, int k)
{
    const int n = Count(table);
    if (k < 1 || k > n)
        return;
    for (int i = k; i < n; ++i) {
        table.UnitNames[At(i)] = table.UnitNames[At(i + 1)];
        table.ColumnNames[At(i)] = table.ColumnNames[At(i + 1)];
        table.LongNames[At(i)] = table.LongNames[At(i + 1)];
        table.ColumnWidths[At(i)] = table.ColumnWidths[At(i + 1)];
    }
    // Rows first, then columns, so that every factor moves with both its units.
    for (int i = k; i < n; ++i)
        table.Factors[At(i)] = table.Factors[At(i + 1)];
    // Every row up to n is shifted, including row n, whose stale values are then zeroed.
    for (int i = 1; i <= n; ++i)
        for (int j = k; j < n; ++j)
            table.Factors[At(i)][At(j)] = table.Factors[At(i)][At(j + 1)];
    table.UnitNames[At(n)].clear();
    table.ColumnNames[At(n)].clear();
    table.LongNames[At(n)].clear();
    table.ColumnWidths[At(n)] = 0;
    for (int i = 1; i <= n; ++i) {
        table.Factors[At(n)][At(i)] = 0;
        table.Factors[At(i)][At(n)] = 0;
    }
    table.UnitCount = static_cast<std::int16_t>(n - 1);
}

bool AppendUnit(UnitTable& table, const std::string& name, const std::string& longName)
{
    const int n = Count(table) + 1;
    if (n > kMaxUnits)
        return false;
    table.UnitCount = static_cast<std::int16_t>(n);
    // The new row and column start unknown, including the diagonal.
    for (int i = 1; i <= n; ++i) {
        table.Factors[At(n)][At(i)] = 0;
        table.Factors[At(i)][At(n)] = 0;
    }
    RenameUnit(table, n, name, longName);
    return true;
}

void RenameUnit(UnitTable& table, int k, const std::string& name, const std::string& longName)
{
    table.UnitNames[At(k)] = name;
    table.ColumnNames[At(k)] = name;
    table.LongNames[At(k)] = longName;
}

bool AllFactorsKnown(const UnitTable& table)
{
    const int n = Count(table);
    // With no units or one unit there is no factor to know.
    if (n <= 1)
        return true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (table.Factors[At(i)][At(j)] == 0)
                return false;
    return true;
}

int LastUnitNamed(const UnitTable& table, std::string_view name)
{
    // Searching from the end returns the last of any duplicates; 0 means none, since slot 0 never
    // holds a unit.
    for (int i = Count(table); i >= 1; --i)
        if (table.UnitNames[At(i)] == name)
            return i;
    return 0;
}

} // namespace convert
