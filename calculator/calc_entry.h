// Conversion of the calculator's typed text into the value of X.
#pragma once

#include <optional>
#include <string_view>

namespace quimb {

// Decimal entry: digits, optionally the separator and more digits (at least one digit or
// the separator first), then optionally "E"/"e" and exponent digits (none means 0).
// No value for any other text, for an exponent of 500 or more, or for a value beyond the
// double range; tiny values become subnormal or 0. Rounded to the nearest double.
std::optional<double> DecimalEntryValue(std::string_view text, char decimalSeparator);

}  // namespace quimb
