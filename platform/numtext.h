#pragma once
// Number text as the radio files and the windows expect it: a lenient leading-number reader
// and fixed-decimal formats that round halves away from zero.

#include <QString>
#include <optional>

namespace platform {

// The number formed by the leading characters of text (after leading blanks): optional sign,
// digits, one decimal point, digits, optional exponent. Reading stops at the first character
// that cannot continue the number; no number at all gives 0.
double val(const QString& text);

// Strict conversion of a whole text (blanks around it allowed); nullopt when it is no number.
std::optional<double> toNumber(const QString& text);

// v with exactly `decimals` decimals ("0.00000" is formatFixed(v, 5)), halves away from zero.
QString formatFixed(double v, int decimals);

// Rounds to the nearest whole number, halves away from zero.
long long roundHalfAway(double v);

// The same for a value worked out from a typed decimal: a half that floating point leaves a
// hair below .5 (88.10125 × 100000 / 250) still rounds away from zero.
long long roundDecimalHalfAway(double v);

}  // namespace platform
