/*
 * Converts a value between unit expressions across the catalogue's files. PlanConversion splits
 * the two expressions into up to four rows, each naming a file and a pair of units. Each row's
 * factor comes from that file's table through LookUpFactor, and ConvertValue combines the factors.
 * A plan that maps one temperature scale straight to another, in the temperature file, converts
 * readings through ConvertTemperature. The plain factor is used instead when the caller asks for a
 * difference.
 */
#include "convert/core/expression_conversion.h"

#include "convert/core/temperature_scales.h"
#include "convert/core/unit_expression.h"
#include "platform/core/float_format.h"
#include "platform/core/number_conversion.h"

#include <array>
#include <utility>

namespace convert {
namespace {

// Compared exactly against the catalogue file's stem, with capitals counted.
constexpr const char* kTemperatureStem = "Temperat";

// The scales by their symbols in the temperature file (ANSI: "\xB0" is "°").
std::optional<TemperatureScale> ScaleOf(std::string_view symbol)
{
    // The symbols are byte strings as the ANSI temperature file stores them. The Réaumur symbol is
    // the Rankine symbol plus one trailing byte, and the exact comparison tells them apart.
    static constexpr std::array<std::pair<std::string_view, TemperatureScale>, kTemperatureScales> kScales = {{
        {"\xB0" "C", TemperatureScale::Celsius},
        {"\xB0" "F", TemperatureScale::Fahrenheit},
        {"K", TemperatureScale::Kelvin},
        {"\xB0" "R", TemperatureScale::Rankine},
        {"\xB0" "R\xE9", TemperatureScale::Reaumur},
    }};
    for (const auto& [name, scale] : kScales)
        if (name == symbol)
            return scale;
    return std::nullopt;
}

// The scales of a plan that converts one temperature scale into another and nothing else.
std::optional<std::pair<TemperatureScale, TemperatureScale>> TemperatureScales(const UnitCatalogue& catalogue,
                                                                               const ConversionPlan& plan)
{
    // Only row 0 may be used. Any further row makes the plan an ordinary factor conversion.
    if (!plan[0] || plan[1] || plan[2] || plan[3])
        return std::nullopt;
    if (catalogue.Files()[static_cast<std::size_t>(plan[0]->file)].stem != kTemperatureStem)
        return std::nullopt;
    const auto from = ScaleOf(plan[0]->from);
    const auto to = ScaleOf(plan[0]->to);
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

// The converter's result as it shows it: rounded to hundredths, halves away from zero.
double AsTheConverterShows(double temperature)
{
    // A result of 37.7777 becomes 37.78. If the formatted text fails to parse back, the unrounded
    // value is kept.
    return platform::TryStrToFloat(platform::FormatFixed(temperature, 15, 2, '.'), '.').value_or(temperature);
}

} // namespace

ExpressionConversion ConvertExpression(const UnitCatalogue& catalogue, double value, std::string_view from,
                                       std::string_view to, TemperatureReading reading)
{
    const PlanOutcome planned = PlanConversion(catalogue, from, to);
    // A planning error passes through with its own message.
    if (!planned.plan)
        return {std::nullopt, false, false, planned.error};
    const ConversionPlan& plan = *planned.plan;

    const auto scales = TemperatureScales(catalogue, plan);
    // Readings go through the scale formulas, because a plain factor ignores the offset between
    // scales.
    if (scales && reading == TemperatureReading::Temperature)
        return {AsTheConverterShows(ConvertTemperature(value, scales->first, scales->second)), true, true, {}};

    std::array<ConversionRow, kConversionRows> rows{};
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (!plan[j])
            continue;
        const CatalogueFile& file = catalogue.Files()[static_cast<std::size_t>(plan[j]->file)];
        const auto factor = LookUpFactor(*file.table, plan[j]->from, plan[j]->to);
        // A missing factor and a zero factor give the same error, which names the row's units and
        // its file.
        if (!factor || *factor == 0) // 0: no factor entered yet
            return {std::nullopt, false, false,
                    "no factor from " + plan[j]->from + " to " + plan[j]->to + " in " + file.stem + kUnitFileExtension};
        rows[j] = {true, factor};
    }
    if (const auto result = ConvertValue(value, rows))
        return {result, scales.has_value(), false, {}};
    // Every used row has a nonzero factor here, so ConvertValue can fail only through a result
    // that is not finite.
    return {std::nullopt, false, false, "the result is beyond the range of numbers"};
}

} // namespace convert
