// The number conversions and every formatting function. Text: the strict and lenient
// readers take anything. Values: each format reads back, within what its digits keep,
// and formatting what was read gives the same text again.
#include "convert/core/number_text.h"
#include "convert/core/temperature_scales.h"
#include "convert/core/unit_table.h"
#include "fuzz/fuzz_check.h"
#include "platform/core/float_format.h"
#include "platform/core/number_conversion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace convert;
using namespace platform;

namespace {

bool Close(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(b) + 1e-300; }

void CheckValue(double value, int precision, int digits, char separator)
{
    if (!std::isfinite(value))
        return;
    // Near and below the smallest normal doubles fewer digits are significant than the
    // formats write, so a value read back may show differently; it only has to read.
    const bool tiny = std::fabs(value) < 1e-290;
    // Unit files: 15 significant digits, read with "." as the file has it.
    const std::string factor = FormatFactor(value);
    const auto factorBack = TryStrToFloat(factor, '.');
    FUZZ_CHECK(factorBack && std::isfinite(*factorBack));
    FUZZ_CHECK(tiny || Close(*factorBack, value, 1e-14));
    FUZZ_CHECK(tiny || FormatFactor(*factorBack) == factor);

    // The converter's result: seven significant digits, read as a user's entry is.
    const std::string shown = FormatNumber(value, separator);
    if (!shown.empty()) {
        const double shownBack = TextToNumber(CommaToPoint(shown));
        FUZZ_CHECK(tiny || Close(shownBack, value, 1e-5)); // six digits at least
        // The same value again ("10000." and "10000" both stand for ten thousand).
        FUZZ_CHECK(tiny || TextToNumber(CommaToPoint(FormatNumber(shownBack, separator))) == shownBack);
    }

    // Fixed and general forms of the platform, for display: as far as their digits
    // reach. Near the largest double a value may round up past it ("2E308" for one
    // digit); that text is right, but no double holds it.
    const bool mayRoundPastLargest = std::fabs(value) > 1e307;
    const std::string fixed = FormatFixed(value, precision, digits, separator);
    const auto fixedBack = TryStrToFloat(fixed, separator);
    FUZZ_CHECK(fixedBack.has_value() || mayRoundPastLargest);
    FUZZ_CHECK(!fixedBack || tiny || FormatFixed(*fixedBack, precision, digits, separator) == fixed);
    const std::string general = FormatGeneral(value, precision, separator);
    const auto generalBack = TryStrToFloat(general, separator);
    FUZZ_CHECK(generalBack.has_value() || mayRoundPastLargest);
    FUZZ_CHECK(!generalBack || tiny || FormatGeneral(*generalBack, precision, separator) == general);

    // The temperature converter: two decimals at most.
    if (std::fabs(value) < 1e12) {
        const std::string temperature = FormatTemperature(value, separator);
        FUZZ_CHECK(std::fabs(TextToNumber(CommaToPoint(temperature)) - value) <= 0.005000001 * (1 + std::fabs(value) * 1e-12));
    }
    for (int from = 0; from < kTemperatureScales; ++from)
        for (int to = 0; to < kTemperatureScales; ++to)
            ConvertTemperature(value, static_cast<TemperatureScale>(from), static_cast<TemperatureScale>(to));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TryStrToInt(text);
    for (const char separator : {'.', ','}) {
        if (const auto value = TryStrToFloat(text, separator)) {
            FUZZ_CHECK(std::isfinite(*value));
            CheckValue(*value, 15, 2, separator);
        }
    }
    const double lenient = TextToNumber(text);
    FUZZ_CHECK(!std::isnan(lenient));
    CheckValue(lenient, 7, 4, ',');

    // The raw bytes as a value, to reach every double; then a precision and digit count.
    if (size >= sizeof(double) + 2) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckValue(value, 1 + data[8] % 15, data[9] % 19, data[9] & 0x80 ? ',' : '.');
    }
    return 0;
}
