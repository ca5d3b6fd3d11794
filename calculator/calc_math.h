// Checked extended-precision arithmetic for the calculator. Operands and results are
// tested instead of trapping, so a fault is raised before anything is stored and the
// caller's registers stay as they were.
#pragma once

#include <cstdint>

namespace quimb {

// pi with a 64-bit mantissa, for angle conversions and quadrant corrections.
inline constexpr long double kPiExtended = 0xc.90fdaa22168c235p-2L;
// The double nearest to pi, pushed by the pi button.
inline constexpr double kPiDouble = 3.141592653589793;
inline constexpr double kHalfPiDouble = 1.5707963267948966;
inline constexpr double kThreeHalfPiDouble = 4.71238898038469;

// Rounds an extended result to double; Overflow when the rounded magnitude would pass
// the largest double, InvalidOperation for NaN. Underflow gives a subnormal or 0.
double StoreDouble(long double r);

long double CheckedDivide(long double a, long double b);  // x/0: DivisionByZero, 0/0: Invalid
long double CheckedSqrt(long double a);                   // a < 0: Invalid
long double CheckedLn(long double a);                     // 0: DivisionByZero, a < 0: Invalid
// Sine and cosine give 0 from 2^63 radians on, as the x87 unit's range limit did.
long double CalcSine(long double r);
long double CalcCosine(long double r);

// T(v): v truncated toward zero to a signed 64-bit integer; Invalid at or beyond +-2^63.
std::int64_t Truncate64(double v);
// The low 32 bits of T(v), for any finite v (the hexadecimal display never faults).
std::uint32_t Low32OfTruncation(double v);

}  // namespace quimb
