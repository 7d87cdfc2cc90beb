/*
 * Converts a value between five temperature scales and formats the result. ConvertTemperature
 * picks one formula per pair of source and target scale; FormatTemperature rounds to two decimals
 * with FormatFixed, then strips trailing zeros and the zero before the separator.
 */
#include "convert/core/temperature_scales.h"

#include "platform/core/float_format.h"

#include <cmath>

namespace convert {
namespace {

constexpr double kKelvin = 273.15;  // K at 0 °C
constexpr double kRankine = 491.67; // °R at 0 °C
// Degrees of one scale per degree of another, rounded to single precision: the results
// shown have always carried that rounding.
constexpr double kFahrenheitPerCelsius = static_cast<float>(1.8);
constexpr double kReaumurPerCelsius = static_cast<float>(0.8);
constexpr double kCelsiusPerFahrenheit = static_cast<float>(0.5555556);
constexpr double kReaumurPerFahrenheit = static_cast<float>(0.44444445);

} // namespace

double ConvertTemperature(double x, TemperatureScale from, TemperatureScale to)
{
    using S = TemperatureScale;
    switch (from) {
    case S::Celsius:
        switch (to) {
        case S::Celsius: return x;
        // 1.8 as a float is 1.79999995231628, so 100 °C gives 211.999995 °F, which
        // FormatTemperature shows as "212.".
        case S::Fahrenheit: return x * kFahrenheitPerCelsius + 32;
        case S::Kelvin: return x + kKelvin;
        case S::Rankine: return x * kFahrenheitPerCelsius + kRankine;
        case S::Reaumur: return x * kReaumurPerCelsius;
        }
        break;
    case S::Fahrenheit:
        switch (to) {
        // Exact 5 / 9 here, while the Kelvin results from Fahrenheit use the single-precision
        // multiplier.
        case S::Celsius: return (x - 32) * 5 / 9;
        case S::Fahrenheit: return x;
        case S::Kelvin: return (x - 32) * kCelsiusPerFahrenheit + kKelvin;
        // Rankine is Fahrenheit plus 459.67: 32 °F gives 491.67.
        case S::Rankine: return (x + kRankine) - 32;
        case S::Reaumur: return (x - 32) * kReaumurPerFahrenheit;
        }
        break;
    case S::Kelvin:
        switch (to) {
        case S::Celsius: return x - kKelvin;
        case S::Fahrenheit: return (x - kKelvin) * kFahrenheitPerCelsius + 32;
        case S::Kelvin: return x;
        case S::Rankine: return (x - kKelvin) * kFahrenheitPerCelsius + kRankine;
        case S::Reaumur: return (x - kKelvin) * kReaumurPerCelsius;
        }
        break;
    case S::Rankine:
        switch (to) {
        case S::Celsius: return (x - kRankine) * 5 / 9;
        case S::Fahrenheit: return (x - kRankine) + 32;
        case S::Kelvin: return (x - kRankine) * kCelsiusPerFahrenheit + kKelvin;
        case S::Rankine: return x;
        case S::Reaumur: return (x - kRankine) * kReaumurPerFahrenheit;
        }
        break;
    case S::Reaumur:
        switch (to) {
        // 1.25 and 2.25 are 1 / 0.8 and 1.8 / 0.8, exact in a double.
        case S::Celsius: return x * 1.25;
        case S::Fahrenheit: return x * 2.25 + 32;
        case S::Kelvin: return x * 1.25 + kKelvin;
        case S::Rankine: return x * 2.25 + kRankine;
        case S::Reaumur: return x;
        }
        break;
    }
    // Reached only for a scale value outside the five.
    return 0;
}

std::string FormatTemperature(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    std::string text = platform::FormatFixed(value, 15, 2, decimalSeparator);
    if (text.find('E') != std::string::npos)
        return text; // too large for 15 digits: the exponent form, whose zeros all count
    // The separator stays: "37.50" gives "37.5", "212.00" gives "212.".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    // A leading minus moves the zero to drop one place to the right.
    const bool negative = text.starts_with('-');
    const std::size_t digits = negative ? 1 : 0;
    // "0.25" becomes ".25", "-0.25" becomes "-.25".
    if (text.compare(digits, 2, std::string("0") + decimalSeparator) == 0)
        text.erase(digits, 1); // no zero before the separator
    // −0.001 gives "-0.00", then "-0." and "-.", and finally ".".
    if (text == "-" + std::string(1, decimalSeparator))
        text.erase(0, 1); // -0.001 rounds to nothing at all
    return text;
}

} // namespace convert
