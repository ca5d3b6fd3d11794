// The text of one register in the stack display.
#pragma once

#include <string>

namespace quimb {

// Hexadecimal mode: eight capital digits of the low 32 bits of v truncated toward zero.
// Otherwise the general format, scaled to a power of 1000 with its prefix letter when the
// engineering display is on and 1E-15 <= |v| <= 1E15 ("\xB5" is the micro sign).
std::string CalcRegisterText(double v, bool hexMode, bool engDisplay, char decimalSeparator);

}  // namespace quimb
