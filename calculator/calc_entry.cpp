/*
 * Scans typed text once from left to right, copying its digits into a string that std::from_chars
 * can convert. The scan also tracks the size of the number, which later settles what an
 * out-of-range result means.
 */
#include "calculator/calc_entry.h"

#include <charconv>
#include <string>
#include <system_error>

namespace quimb {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> DecimalEntryValue(std::string_view text, char decimalSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    std::string mantissa;      // digits with a '.' for from_chars, whatever the separator
    int leadExponent = 0;      // decimal exponent of the first non-zero digit, to tell
    bool seenNonZero = false;  // overflow from underflow when from_chars gives up
    bool haveIntegerDigits = false;

    while (i < n && IsDigit(text[i])) {
        if (text[i] != '0')
            seenNonZero = true;
        // Leading zeros don't count: "0012" gives 2, while "0.005" gives -2 through the fraction
        // loop below.
        if (seenNonZero)
            ++leadExponent;
        mantissa += text[i++];
        haveIntegerDigits = true;
    }
    bool haveSeparator = false;
    if (i < n && text[i] == decimalSeparator) {
        haveSeparator = true;
        ++i;
        mantissa += '.';
        while (i < n && IsDigit(text[i])) {
            if (!seenNonZero) {
                if (text[i] != '0') {
                    seenNonZero = true;
                } else {
                    --leadExponent;
                }
            }
            mantissa += text[i++];
        }
    }
    // A lone separator passes here and comes out as 0.
    if (!haveIntegerDigits && !haveSeparator)
        return std::nullopt;  // empty, or "E..." first

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        while (i < n && IsDigit(text[i])) {
            exponent = exponent * 10 + (text[i++] - '0');
            // Testing after each digit keeps the exponent below 5000, so a long run of digits
            // can't overflow it.
            if (exponent >= 500)
                return std::nullopt;
        }
    }
    // Whatever is left unread rejects the text, including a sign, as in "1E-5".
    if (i != n)
        return std::nullopt;
    // Comes after the syntax checks, so "0E500" still has no value.
    if (!seenNonZero)
        return 0.0;

    // ".5" becomes "0.5" and, below, "5." becomes "5".
    if (mantissa.front() == '.')
        mantissa.insert(mantissa.begin(), '0');
    if (mantissa.back() == '.')
        mantissa.pop_back();
    mantissa += 'e';
    mantissa += std::to_string(exponent);

    double value = 0;
    const auto res = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    // "1E400" gives 1 + 400, above 0, so no value; a 1 after 400 fractional zeros gives -400, so
    // 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the largest double fails; below the smallest subnormal is 0.
        if (leadExponent + exponent > 0)
            return std::nullopt;
        return 0.0;
    }
    if (res.ec != std::errc() || res.ptr != mantissa.data() + mantissa.size())
        return std::nullopt;
    return value;
}

}  // namespace quimb
