#pragma once
// The temperature converter's arithmetic: five scales with fixed formulas, the
// multipliers held in single precision as the converter has always had them, and the
// "####.##" display.
#include <string>

namespace convert {

enum class TemperatureScale { Celsius = 0, Fahrenheit = 1, Kelvin = 2, Rankine = 3, Reaumur = 4 };
constexpr int kTemperatureScales = 5;

double ConvertTemperature(double x, TemperatureScale from, TemperatureScale to);

// Integer digits without leading zeros, the separator always, at most two decimals
// (halves away from zero) without trailing zeros: 212 -> "212.", 0 -> ".", 37.5 -> "37.5".
// Beyond 15 integer digits, 15 significant digits with an exponent: "1.79999995231628E20".
std::string FormatTemperature(double value, char decimalSeparator);

} // namespace convert
