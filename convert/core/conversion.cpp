/*
 * Works out the number a conversion gives from up to four unit rows. ResolveRow reads one row's
 * category file into the caller's table and asks LookUpFactor for that row's factor. ConvertValue
 * combines the factors of up to four rows into one result. ExplainText reads a category file in
 * the same way to find a unit's long name. ResolveRow and ExplainText both overwrite the table
 * they are given, so it holds the last file read.
 */
#include "convert/core/conversion.h"

#include <cmath>

namespace convert {

std::optional<double> ConvertValue(double value, const std::array<ConversionRow, kConversionRows>& rows)
{
    // For example, converting 36 km/h to m/s uses row 0 (km to m, 1000) and row 2 (h to s, 3600):
    // 36 × 1000 ÷ 3600 = 10.
    double result = value;
    for (int row = 0; row < kConversionRows; ++row) {
        const auto& [used, factor] = rows[row];
        if (!used)
            continue;
        // A used row whose unit was not found fails the whole conversion instead of counting as 1.
        if (!factor)
            return std::nullopt;
        // Rows 0 and 1 are the numerator and rows 2 and 3 the denominator. A factor of 0 in rows 0
        // or 1 just gives 0.
        if (row < 2) {
            result *= *factor;
        } else {
            if (*factor == 0)
                return std::nullopt;
            result /= *factor;
        }
    }
    // Catches overflow that the checks above cannot see, such as 1E300 × 1E300 ÷ 1E-300.
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::optional<double> LookUpFactor(const UnitTable& table, std::string_view inputUnit, std::string_view outputUnit)
{
    const auto k = FindUnit(table, inputUnit);
    const auto l = FindUnit(table, outputUnit);
    if (!k || !l)
        return std::nullopt;
    // Indices come from FindUnit, so only units that exist in the table are looked up.
    return table.Factors[*k][*l];
}

RowResolution ResolveRow(UnitTable& table, const std::filesystem::path& folder, std::string stem,
                         const std::string& inputUnit, const std::string& outputUnit)
{
    RowResolution row;
    // Taken before the file is read. A failed read of a row without a category is reported as an
    // unknown input unit, not as a bad file.
    const bool noCategory = stem.empty();
    if (auto read = ReadUnitFile(table, stem, folder); !read) {
        row.problem = noCategory ? RowResolution::Problem::UnknownUnit : RowResolution::Problem::UnreadableFile;
        row.fileName = stem + kUnitFileExtension;
        row.read = std::move(read);
        row.unknownUnit = inputUnit;
        return row;
    }
    // The file is readable but the row names nothing to convert into.
    if (outputUnit.empty()) {
        row.problem = RowResolution::Problem::MissingOutputUnit;
        return row;
    }
    if (const auto factor = LookUpFactor(table, inputUnit, outputUnit)) {
        row.factor = *factor;
        return row;
    }
    row.problem = RowResolution::Problem::UnknownUnit;
    // Names the input unit when it is missing, otherwise the output unit. When both are missing,
    // only the input unit is reported.
    row.unknownUnit = FindUnit(table, inputUnit) ? outputUnit : inputUnit;
    return row;
}

std::string ExplainText(UnitTable& table, const std::filesystem::path& folder, std::string stem,
                        const std::string& unit)
{
    ReadUnitFile(table, stem, folder);
    // Unit slots run from 1 to UnitCount, so slot 0 is never searched.
    for (int i = 1; i <= table.UnitCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (table.UnitNames[index] == unit && !table.LongNames[index].empty())
            return unit + " stands for " + table.LongNames[index];
    }
    return "Explanation not found";
}

} // namespace convert
