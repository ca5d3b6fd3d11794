/*
 * Checks the register text row by row against a table covering plain, engineering and hexadecimal
 * display, then once more with a comma as separator.
 */
#include "calculator/calc_display.h"

#include <gtest/gtest.h>

namespace quimb {
namespace {

// One row: the value, the two mode flags and the exact text expected. Both flags are set in the
// 3.75 row, which shows that hexadecimal wins.
struct DisplayCase {
    double value;
    bool hex, eng;
    const char* text;
};

TEST(CalcRegisterText, Table) {
    // The rows at 1E15 and 2E15, and at 1E-15 and 1E-16, sit on either side of the scaling limits.
    // In the last row 2^70 is a multiple of 2^32, so only 2^20 is left, 00100000.
    const DisplayCase cases[] = {
        {4700, false, false, "4700"},
        {0.1 + 0.2, false, false, "0.3"},
        {0.00001, false, false, "1E-5"},
        {1.2345678901234568e17, false, false, "1.23456789012346E17"},
        {-2.5e-7, false, false, "-2.5E-7"},
        // Engineering display: powers of 1000 with prefix letters, 0.1 as the lower bound.
        {4700, false, true, "4.7k"},
        {123456.789, false, true, "123.456789k"},
        {1000, false, true, "1k"},
        {999, false, true, "999"},
        {0.5, false, true, "0.5"},
        {0.05, false, true, "50m"},
        {-0.00047, false, true, "-0.47m"},
        {2.2e-6, false, true, "2.2\xB5"},
        {3.3e-9, false, true, "3.3n"},
        {2e6, false, true, "2M"},
        {4.7e9, false, true, "4.7G"},
        {1.5e13, false, true, "15T"},
        {1e15, false, true, "1000T"},
        {2e15, false, true, "2E15"},
        {1e-13, false, true, "0.1p"},
        {1e-15, false, true, "0.001p"},
        {1e-16, false, true, "1E-16"},
        {0, false, true, "0"},
        // Hexadecimal: low 32 bits of the truncation, two's complement for negatives.
        {255, true, false, "000000FF"},
        {3.75, true, true, "00000003"},
        {-1, true, false, "FFFFFFFF"},
        {-6, true, false, "FFFFFFFA"},
        {-4294967296.0, true, false, "00000000"},
        {4294967295.0, true, false, "FFFFFFFF"},
        {-0.5, true, false, "00000000"},
        {0x1p70 + 0x1p20, true, false, "00100000"},
    };
    for (const auto& c : cases) {
        // A failed row prints its value and the loop goes on to the next.
        EXPECT_EQ(CalcRegisterText(c.value, c.hex, c.eng, '.'), c.text) << c.value;
    }
    EXPECT_EQ(CalcRegisterText(-0.00047, false, true, ','), "-0,47m");
}

}  // namespace
}  // namespace quimb
