/*
 * Formats doubles by first taking their shortest round-trip decimal digits with to_chars, rounding
 * those digits half away from zero, and then laying them out in fixed or scientific form with a
 * given decimal separator. DecimalDigits carries the digits from ShortestDigits through
 * RoundToSignificant to GeneralFrom or the fixed layout. FormatFixed falls back to FormatGeneral
 * for non-finite values and for integer parts wider than precision. RoundHalfEven stands apart and
 * rounds the binary value itself.
 */
#include "platform/core/float_format.h"

#include "platform/core/decimal_separator.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

// A non-negative decimal number as digits d0 d1 d2 ... with value 0.d0d1d2... × 10^exponent.
struct DecimalDigits {
    std::vector<int> digits;
    int exponent = 0;
};

// The shortest digits that read back as the same double: the decimal the value was
// written as (0.95, 22.65), not the binary expansion just below or above it, so that a
// half is rounded as people read the number.
DecimalDigits ShortestDigits(double magnitude)
{
    DecimalDigits result;
    if (magnitude == 0) {
        // Zero keeps no digits. Exponent 1 makes the fixed layout write a single integer "0".
        result.exponent = 1;
        return result;
    }
    // to_chars, unlike printf, ignores the C locale, whose decimal point may be ",".
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string text(buffer, end);
    const auto e = text.find('e');
    // Example: 22.65 prints as "2.265e+01", giving digits 2,2,6,5 and exponent 1+1=2, that is
    // 0.2265×10².
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            result.digits.push_back(text[i] - '0');
    result.exponent = std::stoi(text.substr(e + 1)) + 1;
    return result;
}

// Keeps `count` significant digits, rounding halves away from zero.
void RoundToSignificant(DecimalDigits& number, int count)
{
    // A negative count means the value lies wholly below the last kept position, so it rounds to
    // zero. Example: 0.0004 has exponent -3; with 2 decimals the count is -3+2=-1.
    if (count < 0) {
        number.digits.clear();
        return;
    }
    if (static_cast<std::size_t>(count) >= number.digits.size())
        return;
    // Only the first dropped digit decides. Because the digits are the shortest form, 0.95 has a
    // real 5 there rather than 0.9499….
    const bool roundUp = number.digits[count] >= 5;
    number.digits.resize(count);
    if (!roundUp)
        return;
    int i = count - 1;
    // The carry runs through trailing nines. Example: digits 9,9,5 kept to 2 become 0,0 with
    // nothing left to carry into.
    while (i >= 0 && number.digits[i] == 9) {
        number.digits[i] = 0;
        --i;
    }
    if (i >= 0) {
        ++number.digits[i];
    } else {
        // All digits carried over, so a leading 1 is added and the exponent grows. 0.995 (exponent
        // 0) kept to 2 becomes 1,0 with exponent 1, which is 1.0.
        number.digits.insert(number.digits.begin(), 1);
        number.digits.pop_back();
        ++number.exponent;
        // With count 0 nothing was kept to carry into. Example: 0.006 with 2 decimals gives count
        // 0, rounds up, and becomes digit 1 with exponent -1, which is 0.01.
        if (count == 0)
            number.digits = {1};
    }
}

int DigitAt(const DecimalDigits& number, int index)
{
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : 0;
}

bool IsZero(const DecimalDigits& number)
{
    for (const int d : number.digits)
        if (d != 0)
            return false;
    return true;
}

std::string GeneralFrom(DecimalDigits number, bool negative, int precision, char decimalSeparator)
{
    // Trailing zeros are dropped, so the general form writes "1.5" rather than "1.50".
    while (!number.digits.empty() && number.digits.back() == 0)
        number.digits.pop_back();
    if (number.digits.empty())
        return "0";
    std::string text = negative ? "-" : "";
    const int count = static_cast<int>(number.digits.size());
    const int exponent = number.exponent - 1;
    // Scientific form is used when the decimal exponent is below -5 or the integer part is longer
    // than precision. Example: 1.5e-7 has exponent -6 and -7 < -5, giving "1.5E-7"; 1e20 with
    // precision 15 has 21 integer digits, giving "1E20".
    if (exponent < -5 || number.exponent > precision) {
        text += static_cast<char>('0' + number.digits[0]);
        if (count > 1) {
            text += decimalSeparator;
            for (int i = 1; i < count; ++i)
                text += static_cast<char>('0' + number.digits[i]);
        }
        text += 'E' + std::to_string(exponent);
        return text;
    }
    // Below 1, leading zeros follow the separator. Example: 0.00123 has digits 1,2,3 and exponent
    // -2, giving "0.00123".
    if (number.exponent <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(-number.exponent, '0');
        for (const int d : number.digits)
            text += static_cast<char>('0' + d);
        return text;
    }
    // The loop runs to at least the exponent so integer places past the last digit are
    // zero-padded: digits 1,2 with exponent 4 give "1200".
    for (int i = 0; i < std::max(count, number.exponent); ++i) {
        if (i == number.exponent)
            text += decimalSeparator;
        text += static_cast<char>('0' + DigitAt(number, i));
    }
    return text;
}

} // namespace

std::string FormatGeneral(double value, int precision, char decimalSeparator)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    DecimalDigits number = ShortestDigits(std::fabs(value));
    RoundToSignificant(number, precision);
    // The sign depends on the rounded digits, so -0.0, or a tiny negative value that rounds to
    // zero, prints with no "-".
    return GeneralFrom(number, value < 0 && !IsZero(number), precision, decimalSeparator);
}

std::string FormatFixed(double value, int precision, int digits, char decimalSeparator)
{
    if (!std::isfinite(value))
        return FormatGeneral(value, precision, decimalSeparator);
    DecimalDigits number = ShortestDigits(std::fabs(value));
    // Checked before rounding to send wide integer parts to the general form straight away.
    if (number.exponent > precision)
        return FormatGeneral(value, precision, decimalSeparator);
    // exponent+digits counts the places down to the last decimal, and precision caps the total.
    // Example: 2.675 with 2 decimals keeps 3 of the digits 2,6,7,5; the 5 rounds them up to 2.68.
    RoundToSignificant(number, std::min(precision, number.exponent + digits));
    // Rounding can carry into a new integer place. Example: 999.96 with precision 3 and 1 decimal
    // rounds to exponent 4, which is over 3, so the general form is used.
    if (number.exponent > precision)
        return FormatGeneral(value, precision, decimalSeparator);

    std::string text = value < 0 && !IsZero(number) ? "-" : "";
    if (number.exponent <= 0)
        text += '0';
    for (int i = 0; i < number.exponent; ++i)
        text += static_cast<char>('0' + DigitAt(number, i));
    // With zero decimals no separator is written.
    if (digits > 0) {
        text += decimalSeparator;
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('0' + DigitAt(number, number.exponent + i));
    }
    return text;
}

std::string FormatFixed(double value, int precision, int digits)
{
    return FormatFixed(value, precision, digits, DecimalSeparator());
}

std::int64_t RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-half-to-even under the default
    // to-nearest mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace platform
