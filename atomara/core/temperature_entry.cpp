/*
 * Converts typed temperatures between scales in long double. Results are limited to the settings'
 * kelvin range, and two-decimal rounding goes through the text formatter.
 */
#include "atomara/core/temperature_entry.h"

#include "atomara/core/settings_record.h"
#include "platform/core/float_format.h"
#include "platform/core/number_conversion.h"

#include <algorithm>

namespace atomara {
namespace {

std::string TwoDecimals(long double value, char separator)
{
    return platform::FormatFixed(static_cast<double>(value), 8, 2, separator);
}

} // namespace

float ReadTemperatureEntry(const std::string& text, TemperatureScale scale, float current, char decimalSeparator)
{
    float t = current;
    // A text that does not parse keeps `current`, but that value is still clamped below.
    if (const auto typed = platform::TryStrToFloat(text, decimalSeparator)) {
        t = static_cast<float>(*typed);
        if (scale == TemperatureScale::Celsius)
            t = static_cast<float>(static_cast<long double>(t) + kKelvinOffset);
        else if (scale == TemperatureScale::Fahrenheit)
            t = static_cast<float>((static_cast<long double>(t) - kFahrenheitOffset) * 5 / 9 + kKelvinOffset);
    }
    return std::clamp(t, static_cast<float>(kMinTemperature), static_cast<float>(kMaxTemperature));
}

std::string TemperatureEntryText(float kelvin, TemperatureScale scale, char decimalSeparator)
{
    const long double k = kelvin;
    switch (scale) {
    case TemperatureScale::Celsius: return TwoDecimals(k - kKelvinOffset, decimalSeparator);
    case TemperatureScale::Fahrenheit: return TwoDecimals((k - kKelvinOffset) * 1.8L + kFahrenheitOffset, decimalSeparator);
    case TemperatureScale::Kelvin: break;
    }
    return TwoDecimals(k, decimalSeparator);
}

float TwoDecimalTemperature(float kelvin, char decimalSeparator)
{
    // The round trip through text rounds to what the field shows: 310.456 becomes "310.46" and
    // then 310.46f.
    return static_cast<float>(platform::StrToFloat(TwoDecimals(kelvin, decimalSeparator), decimalSeparator));
}

} // namespace atomara
