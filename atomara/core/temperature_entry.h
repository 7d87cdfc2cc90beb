#pragma once
// The set temperature window's arithmetic: a typed temperature in kelvin, Celsius or
// Fahrenheit to kelvin and back, with two decimals, limited to what the slider holds.
#include <string>

namespace atomara {

enum class TemperatureScale { Kelvin = 0, Celsius = 1, Fahrenheit = 2 };

constexpr double kKelvinOffset = 273.15;  // K at 0 °C
constexpr double kFahrenheitOffset = 32;  // °F at 0 °C

// The kelvins of a typed text on `scale`, limited to 0 .. 6000 K. A text that is not a
// number gives `current`, silently.
float ReadTemperatureEntry(const std::string& text, TemperatureScale scale, float current, char decimalSeparator);

// `kelvin` on `scale` with exactly two decimals: 298.15 K is "25.00" on the Celsius page.
std::string TemperatureEntryText(float kelvin, TemperatureScale scale, char decimalSeparator);

// The temperature as OK takes it: exactly the two decimals its text shows.
float TwoDecimalTemperature(float kelvin, char decimalSeparator);

} // namespace atomara
