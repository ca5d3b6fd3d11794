/*
 * Turns a register's value into display text, either as hexadecimal digits or as a decimal number
 * that may be scaled in steps of 1000.
 */
#include "calculator/calc_display.h"

#include <cmath>

#include "calculator/calc_math.h"
#include "text/number_format.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// One letter per power of 1000 from -4 to 4; none for 0.
constexpr const char* kCalcPrefixLetters[9] = {"p", "n", "\xB5", "m", "", "k", "M", "G", "T"};

}  // namespace

std::string CalcRegisterText(double v, bool hexMode, bool engDisplay, char decimalSeparator) {
    if (hexMode)
        return IntToHexTextPadded(Low32OfTruncation(v), 8);

    int i = 0;
    if (engDisplay && std::fabs(v) >= 1e-15 && std::fabs(v) <= 1e15) {
        // Stopping at i = 4 keeps the letter index within the table, so 1E15 ends as "1000T".
        while (std::fabs(v) >= 1000 && i < 4) {
            v = static_cast<double>(static_cast<long double>(v) / 1000);
            ++i;
        }
        // 0.05 becomes 50 with i = -1, hence "50m".
        while (std::fabs(v) < 0.1 && i > -4) {
            v = static_cast<double>(static_cast<long double>(v) * 1000);
            --i;
        }
    }
    return FormatGeneral(v, decimalSeparator) + kCalcPrefixLetters[i + 4];
}

}  // namespace quimb
