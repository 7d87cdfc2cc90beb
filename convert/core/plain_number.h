#pragma once
// Numbers as scripts read and write them: the same text in every locale, "." on
// output, "." or "," on input.
#include <optional>
#include <string>
#include <string_view>

namespace convert {

// The whole text as a number: sign, digits with one "." or "," as decimal point,
// exponent with "E" or "e". nullopt for anything else (thousands separators, trailing
// text, "inf") and for a magnitude beyond a double.
std::optional<double> ReadPlainNumber(std::string_view text);

// Up to 15 significant digits without trailing zeros, in plain notation where that
// takes fewer than 22 characters ("10", "0.0689475729316836", "-1500"), else in
// exponent form ("1e+21", "1.23456789012346e-10"). Zero is "0"; non-finite values "".
std::string FormatPlainNumber(double value);

} // namespace convert
