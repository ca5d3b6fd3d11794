/*
 * Writes a double as text by letting to_chars round it to 15 digits first and only then choosing
 * the layout. The order matters: 999999999999999.9 rounds to 1E15 and so needs the scientific
 * form. Zero, NaN and the infinities return early, before there are digits and an exponent to
 * split.
 */
#include "text/number_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace quimb {

std::string FormatGeneral(double value, char decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";  // -0 too

    // to_chars rounds correctly to 15 significant digits and, unlike printf, never
    // looks at the C locale (Qt sets it from the environment at start).
    char buf[64];
    // One digit before the point and 14 after it make the 15.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view text(buf, res.ptr - buf);  // "d.dddddddddddddde[+-]xx"
    const auto ePos = text.find('e');

    std::string digits;
    for (char c : text.substr(0, ePos))
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    int exp10 = 0;
    // Starts past the 'e' and its sign, since from_chars does not accept a plus.
    std::from_chars(text.data() + ePos + 2, text.data() + text.size(), exp10);
    if (text[ePos + 1] == '-')
        exp10 = -exp10;
    // Value = 0.d1d2d3... x 10^E
    const int e = exp10 + 1;
    const int n = int(digits.size());

    std::string out;
    if (value < 0)
        out += '-';
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += '0';
            out += decimalSeparator;
            // 0.00047 has the digits 47 and e = -3, so three zeros follow the separator.
            out.append(std::size_t(-e), '0');
            out += digits;
        } else if (n <= e) {
            out += digits;
            // 4700 has the digits 47 and e = 4, so two zeros restore its length.
            out.append(std::size_t(e - n), '0');
        } else {
            out.append(digits, 0, std::size_t(e));
            out += decimalSeparator;
            out.append(digits, std::size_t(e));
        }
    } else {
        out += digits[0];
        if (n > 1) {
            out += decimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

}  // namespace quimb
