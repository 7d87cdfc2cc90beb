#pragma once
// A value converted between two unit expressions, with the factors of the unit files
// and the arithmetic of the window's Calculate, so that both always agree.
//
// Two temperature scales alone ("°C" to "°F") convert temperatures, as the
// temperature converter does and to the hundredths it shows: 100 °C is 212 °F. Asked
// for a difference, and inside every compound unit, the file's factors apply: a step of
// 100 °C is one of 180 °F.
#include "convert/core/unit_catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace convert {

enum class TemperatureReading { Temperature, Difference };

struct ExpressionConversion {
    std::optional<double> result;
    bool betweenTemperatureScales = false; // two temperature scales and nothing else
    bool temperature = false;              // converted as a temperature, not with factors
    std::string error;                     // one line, ANSI, when there is no result
};

ExpressionConversion ConvertExpression(const UnitCatalogue& catalogue, double value, std::string_view from,
                                       std::string_view to, TemperatureReading reading);

} // namespace convert
