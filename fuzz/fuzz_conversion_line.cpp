// A line of the command line's standard input, converted over the standard unit files:
// anything reads without harm, a failure is one line, and a result reads back as
// printed.
#include "convert/core/conversion_request.h"
#include "convert/core/expression_conversion.h"
#include "convert/core/plain_number.h"
#include "fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace convert;

namespace {

void CheckPrinted(double value)
{
    const std::string printed = FormatPlainNumber(value);
    const auto back = ReadPlainNumber(printed);
    FUZZ_CHECK(back.has_value());
    // The text read back must lie within 6e-15 of the value, relatively, and print the same again;
    // values below 1e-290 are excused from both.
    FUZZ_CHECK(std::fabs(*back - value) <= 6e-15 * std::fabs(value) || std::fabs(value) < 1e-290);
    FUZZ_CHECK(FormatPlainNumber(*back) == printed || std::fabs(value) < 1e-290);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Loaded once and shared by every input of the run.
    static const UnitCatalogue catalogue = UnitCatalogue::Load(CONVERT_DATA_DIR);
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    if (const auto value = ReadPlainNumber(line))
        CheckPrinted(*value);

    const RequestOutcome request = RequestFromLine(line);
    // Exactly one of a request and an error is set.
    FUZZ_CHECK(request.request.has_value() != !request.error.empty());
    if (!request.request)
        return 0;
    const auto value = ReadPlainNumber(request.request->value);
    FUZZ_CHECK(value.has_value());
    // Each request is converted both as a temperature and as a difference.
    for (const auto reading : {TemperatureReading::Temperature, TemperatureReading::Difference}) {
        const ExpressionConversion converted =
            ConvertExpression(catalogue, *value, request.request->from, request.request->to, reading);
        FUZZ_CHECK(converted.result.has_value() != !converted.error.empty());
        // A failure must be a single line, with no line breaks in its message.
        FUZZ_CHECK(converted.error.find_first_of("\r\n") == std::string::npos);
        if (converted.result) {
            // Any result must be finite and survive printing and reading back.
            FUZZ_CHECK(std::isfinite(*converted.result));
            CheckPrinted(*converted.result);
        }
    }
    return 0;
}
