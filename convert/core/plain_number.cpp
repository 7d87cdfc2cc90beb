/*
 * Reads and writes numbers the same way in every locale. ReadPlainNumber turns the first comma
 * into a point before parsing; FormatPlainNumber takes the digits and decimal exponent from
 * SignificantDigits, drops trailing zeros and chooses plain or exponent notation by the length of
 * the text.
 */
#include "convert/core/plain_number.h"

#include "convert/core/decimal_digits.h"
#include "platform/core/number_conversion.h"

#include <cmath>
#include <cstdlib>

namespace convert {
namespace {

constexpr std::size_t kLongestPlainText = 21; // characters, sign included

} // namespace

std::optional<double> ReadPlainNumber(std::string_view text)
{
    // Only the first comma is replaced.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return platform::TryStrToFloat(text, '.');
    std::string withPoint(text);
    withPoint[comma] = '.';
    return platform::TryStrToFloat(withPoint, '.');
}

std::string FormatPlainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0"; // also -0
    auto [digits, exponent] = SignificantDigits(std::fabs(value));
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::string sign = value < 0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());

    std::string plain;
    // Digits "15" with exponent −2 give "0.015"; with exponent 3 they give "1500"; "375" with
    // exponent 0 gives "3.75".
    if (exponent < 0)
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (count <= exponent + 1)
        plain = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    else
        plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' + digits.substr(static_cast<std::size_t>(exponent) + 1);
    if (sign.size() + plain.size() <= kLongestPlainText)
        return sign + plain;

    std::string mantissa = digits.substr(0, 1);
    if (count > 1)
        mantissa += '.' + digits.substr(1);
    // Digits "1" with exponent 21 give "1e+21".
    return sign + mantissa + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

} // namespace convert
