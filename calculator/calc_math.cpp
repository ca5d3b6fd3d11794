#include "calculator/calc_math.h"

#include <cmath>

#include "calculator/calc_fault.h"

namespace quimb {

namespace {

// Halfway between the largest double and 2^1024: from here on, rounding to double
// under round-to-nearest-even gives infinity (the largest double has an odd mantissa).
constexpr long double kOverflowEdge = 0x1p1024L - 0x1p970L;
constexpr long double kTwo63 = 0x1p63L;

}  // namespace

double StoreDouble(long double r) {
    if (std::isnan(r))
        throw CalcFault(CalcFaultKind::InvalidOperation);
    if (std::fabs(r) >= kOverflowEdge)
        throw CalcFault(CalcFaultKind::Overflow);
    return static_cast<double>(r);
}

long double CheckedDivide(long double a, long double b) {
    if (b == 0) {
        throw CalcFault(a == 0 || std::isnan(a) ? CalcFaultKind::InvalidOperation
                                                : CalcFaultKind::DivisionByZero);
    }
    return a / b;
}

long double CheckedSqrt(long double a) {
    if (a < 0 || std::isnan(a))
        throw CalcFault(CalcFaultKind::InvalidOperation);
    return std::sqrt(a);
}

long double CheckedLn(long double a) {
    if (a == 0)
        throw CalcFault(CalcFaultKind::DivisionByZero);
    if (a < 0 || std::isnan(a))
        throw CalcFault(CalcFaultKind::InvalidOperation);
    return std::log(a);
}

long double CalcSine(long double r) {
    return std::fabs(r) >= kTwo63 ? 0.0L : std::sin(r);
}

long double CalcCosine(long double r) {
    return std::fabs(r) >= kTwo63 ? 0.0L : std::cos(r);
}

std::int64_t Truncate64(double v) {
    // Range tested before converting: an out-of-range conversion is undefined behaviour.
    if (!(v < 0x1p63 && v >= -0x1p63))
        throw CalcFault(CalcFaultKind::InvalidOperation);
    return static_cast<std::int64_t>(v);
}

std::uint32_t Low32OfTruncation(double v) {
    if (!std::isfinite(v))
        return 0;
    // fmod is exact, so this is the integer part modulo 2^32 for every magnitude.
    double m = std::fmod(std::trunc(v), 0x1p32);
    if (m < 0)
        m += 0x1p32;
    return static_cast<std::uint32_t>(m);
}

}  // namespace quimb
