// The general number format shared by the calculator display and the notes table's
// sum and product: 15 significant digits, no trailing zeros, positional notation for
// magnitudes from 0.0001 to just below 1E15, scientific notation ("1E-5", "2.5E17")
// outside that.
#pragma once

#include <string>

namespace quimb {

// Locale-free: the caller passes the regional decimal separator. Infinities and NaN,
// which no register or table sum should hold, come out as "INF", "-INF" and "NAN".
std::string FormatGeneral(double value, char decimalSeparator);

}  // namespace quimb
