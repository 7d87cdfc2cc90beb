/*
 * Converts ANSI text into 32-bit integers and doubles. Each kind has a Try form that returns
 * nullopt on failure, and a throwing form that raises EConvertError quoting the text. The integer
 * parser accepts leading blanks, one sign, and decimal digits or hexadecimal after "$" or "0x".
 * The float parser checks the shape itself against the given decimal separator, then hands a
 * "."-separated copy to std::from_chars; the one-argument StrToFloat takes its separator from
 * DecimalSeparator().
 */
#include "platform/core/number_conversion.h"

#include "platform/core/ansi_text.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace platform {

EConvertError NotAnIntegerError(std::string_view text)
{
    return EConvertError("'" + AnsiToUtf8(text) + "' is not a valid integer value");
}

EConvertError NotAFloatError(std::string_view text)
{
    return EConvertError("'" + AnsiToUtf8(text) + "' is not a valid floating point value");
}
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    // At most eight hex digits fit in 32 bits, so from_chars cannot overflow here. An empty digit
    // string, as left by a lone "$", is refused.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::string_view rest = text.substr(i);

    std::string_view hexDigits;
    if (rest.starts_with('$'))
        hexDigits = rest.substr(1);
    else if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hexDigits = rest.substr(2);
    // A lone "$" leaves hexDigits empty but still takes this branch, so it fails in ParseHex
    // rather than as decimal. A bare "0x" is too short to count as hex and fails the digit check
    // below.
    if (!hexDigits.empty() || rest.starts_with('$')) {
        const auto hex = ParseHex(hexDigits);
        if (!hex)
            return std::nullopt;
        const auto value = static_cast<std::int32_t>(*hex);
        // Negation is done in unsigned arithmetic and wraps: "-$1" gives -1, and "$80000005" is
        // taken as its 32-bit pattern, -2147483643.
        return negative ? static_cast<std::int32_t>(0u - *hex) : value;
    }

    if (rest.empty())
        return std::nullopt;
    // Only plain digits may follow the sign, so trailing blanks, a blank after the sign or a
    // decimal point give nullopt.
    for (const char c : rest)
        if (!IsDigit(c))
            return std::nullopt;
    std::int64_t value = 0;
    // Parsed into 64 bits so that the magnitude 2147483648 of "-2147483648" fits before the sign
    // is applied. Longer digit strings make from_chars report out of range.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw NotAnIntegerError(text);
}

std::optional<double> TryStrToFloat(std::string_view text, char decimalSeparator)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    // Validate the shape strictly, and build a "."-separated copy for from_chars.
    std::string normal;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        // A '+' is left out of the copy because from_chars accepts only '-' before the number.
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < end && IsDigit(text[i])) {
        normal += text[i++];
        ++mantissaDigits;
    }
    if (i < end && text[i] == decimalSeparator) {
        normal += '.';
        ++i;
        while (i < end && IsDigit(text[i])) {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    // Digits may stand on either side of the separator, so with ',' both "5," and ",5" pass, but a
    // lone sign or separator does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        int exponentDigits = 0;
        while (i < end && IsDigit(text[i])) {
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const auto [last, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // from_chars reports a value too large for a double, such as "1e999", as out of range, which
    // also gives nullopt.
    if (error != std::errc() || last != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

double StrToFloat(std::string_view text, char decimalSeparator)
{
    if (const auto value = TryStrToFloat(text, decimalSeparator))
        return *value;
    throw NotAFloatError(text);
}

double StrToFloat(std::string_view text) { return StrToFloat(text, DecimalSeparator()); }

} // namespace platform
