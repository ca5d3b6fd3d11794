/*
 * Runs one table of values through FormatGeneral and compares the text exactly. The rows cover
 * both ends of the positional range, the separator in both layouts, rounding that carries a value
 * across an end, and the special values.
 */
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quimb {
namespace {

struct FormatCase {
    double value;
    char separator;
    // Compared by content, since the result is a std::string.
    const char* text;
};

TEST(FormatGeneral, Table) {
    // As a double, 0.1 + 0.2 is 0.30000000000000004; its rows show that the excess goes in
    // rounding to 15 digits. The largest double is rounded upwards, so its text stands slightly
    // above the value itself.
    const FormatCase cases[] = {
        {0, '.', "0"},
        {-0.0, '.', "0"},
        {4700, '.', "4700"},
        {0.1 + 0.2, '.', "0.3"},
        {0.1 + 0.2, ',', "0,3"},
        {0.0001, '.', "0.0001"},
        {0.00001, '.', "1E-5"},
        {999999999999999, '.', "999999999999999"},
        {1e15, '.', "1E15"},
        {1.2345678901234568e17, '.', "1.23456789012346E17"},
        {-2.5e-7, '.', "-2.5E-7"},
        {-2.5e-7, ',', "-2,5E-7"},
        {123456.789, '.', "123456.789"},
        {-0.00047, '.', "-0.00047"},
        {1.0 / 3, '.', "0.333333333333333"},
        {2.0 / 3, '.', "0.666666666666667"},
        {100, '.', "100"},
        {1e14, '.', "100000000000000"},
        {0.5, '.', "0.5"},
        // Rounding to 15 digits carries into the next power of ten.
        {999999999999999.9, '.', "1E15"},
        {0.000099999999999999999, '.', "0.0001"},
        {9.9999999999999995e-5, '.', "0.0001"},
        {7.25741561530799e306, '.', "7.25741561530799E306"},
        {std::numeric_limits<double>::max(), '.', "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), '.', "4.94065645841247E-324"},
        {-1e100, '.', "-1E100"},
        {6.123233995736766e-17, '.', "6.12323399573677E-17"},
        {std::numeric_limits<double>::infinity(), '.', "INF"},
        {-std::numeric_limits<double>::infinity(), '.', "-INF"},
        {std::nan(""), '.', "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.separator), c.text) << "value " << c.value;
}

}  // namespace
}  // namespace quimb
