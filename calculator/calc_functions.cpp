// The function buttons of the calculator: everything is computed in extended precision
// and rounded to double when stored; a fault leaves the target register unchanged.
#include <cmath>
#include <cstdint>

#include "calculator/calc_math.h"
#include "calculator/calculator.h"

namespace quimb {

namespace {

const long double kLn10 = std::log(10.0L);

}  // namespace

// The bare throw hands the same exception on to the caller. The host is told even then, because fn
// may already have changed CalcState, and the display of X depends on that.
template <typename Fn>
void Calculator::Button(Fn fn) {
    try {
        fn();
    } catch (...) {
        NotifyStackChanged();
        throw;
    }
    NotifyStackChanged();
}

// The rounding to double shows in later results: 180 degrees becomes 3.141592653589793, slightly
// less than pi, so its sine displays as 1.22464679914735E-16 and not 0.
double Calculator::CalcToRadians(double v) const {
    if (Radians)
        return v;
    return StoreDouble(static_cast<long double>(v) / 180 * kPiExtended);
}

double Calculator::CalcFromRadians(double r) const {
    if (Radians)
        return r;
    return StoreDouble(static_cast<long double>(r) / kPiExtended * 180);
}

void Calculator::CalcInvClick() {
    Button([this] {
        // Set before the calculation, so it holds after a fault too: the next digit then starts a
        // new entry instead of extending the old text. The other buttons do the same, except pi.
        CalcState = csResult;
        // The right side is finished before the assignment, so a throw from either check leaves X
        // as it was.
        CalcStack[regX] = StoreDouble(CheckedDivide(1, CalcStack[regX]));
    });
}

void Calculator::CalcSqrtClick() {
    Button([this] {
        CalcState = csResult;
        CalcStack[regX] = StoreDouble(CheckedSqrt(CalcStack[regX]));
    });
}

void Calculator::CalcSqrClick() {
    Button([this] {
        CalcState = csResult;
        const long double x = CalcStack[regX];
        CalcStack[regX] = StoreDouble(x * x);
    });
}

void Calculator::CalcLogClick() {
    Button([this] {
        CalcState = csResult;
        // Decimal logarithm as ln x / ln 10. CheckedLn faults first for zero and negative X.
        CalcStack[regX] = StoreDouble(CheckedLn(CalcStack[regX]) / kLn10);
    });
}

void Calculator::CalcAntiLogClick() {
    Button([this] {
        CalcState = csResult;
        // Ten to the power X as exp(X * ln 10): 2 gives 100, while 309 passes the double range and
        // faults in StoreDouble.
        CalcStack[regX] = StoreDouble(std::exp(kLn10 * CalcStack[regX]));
    });
}

void Calculator::CalcLnClick() {
    Button([this] {
        CalcState = csResult;
        CalcStack[regX] = StoreDouble(CheckedLn(CalcStack[regX]));
    });
}

void Calculator::CalcExpClick() {
    Button([this] {
        CalcState = csResult;
        CalcStack[regX] = StoreDouble(std::exp(static_cast<long double>(CalcStack[regX])));
    });
}

// The inverse toggle is released only when the function has stored its result: a
// faulting inverse keeps it down for another try.
void Calculator::CalcSinClick() {
    Button([this] {
        CalcState = csResult;
        const double x = CalcStack[regX];
        if (InverseTrig) {
            // At 1 and -1 the formula below would divide by sqrt(0), so both ends are answered
            // directly.
            if (x == 1) {
                CalcStack[regX] = CalcFromRadians(kHalfPiDouble);
            } else if (x == -1) {
                CalcStack[regX] = CalcFromRadians(-kHalfPiDouble);
            } else {
                const long double lx = x;
                // asin x = atan(x / sqrt(1 - x * x)): 0.5 / 0.866 = 0.577, whose arctangent is 30
                // degrees. Beyond 1 in magnitude the root faults; for 2 it would be sqrt(-3).
                const long double ratio = CheckedDivide(lx, CheckedSqrt(1 - lx * lx));
                CalcStack[regX] = CalcFromRadians(StoreDouble(std::atan(ratio)));
            }
        } else {
            CalcStack[regX] = StoreDouble(CalcSine(CalcToRadians(x)));
        }
        InverseTrig = false;
    });
}

void Calculator::CalcCosClick() {
    Button([this] {
        CalcState = csResult;
        const double x = CalcStack[regX];
        if (InverseTrig) {
            if (x == 1) {
                CalcStack[regX] = 0;
            } else if (x == 0) {
                CalcStack[regX] = CalcFromRadians(kHalfPiDouble);
            } else {
                const long double lx = x;
                long double q = std::atan(CheckedDivide(CheckedSqrt(1 - lx * lx), lx));
                // The arctangent lies between -90 and 90 degrees, but the arccosine of a negative
                // number lies above 90. For -0.5, atan(0.866 / -0.5) is -60 degrees, and adding pi
                // gives 120.
                if (x < 0)
                    q += kPiExtended;
                CalcStack[regX] = CalcFromRadians(StoreDouble(q));
            }
        } else {
            CalcStack[regX] = StoreDouble(CalcCosine(CalcToRadians(x)));
        }
        InverseTrig = false;
    });
}

void Calculator::CalcTanClick() {
    Button([this] {
        CalcState = csResult;
        const double x = CalcStack[regX];
        if (InverseTrig) {
            CalcStack[regX] = CalcFromRadians(StoreDouble(std::atan(static_cast<long double>(x))));
        } else {
            const long double r = CalcToRadians(x);
            // From 2^63 radians on, sine and cosine both come back as 0, so the division faults as
            // 0/0.
            CalcStack[regX] = StoreDouble(CheckedDivide(CalcSine(r), CalcCosine(r)));
        }
        InverseTrig = false;
    });
}

void Calculator::CalcRPClick() {
    Button([this] {
        CalcState = csResult;
        const long double x = CalcStack[regX];
        const long double y = CalcStack[regY];
        const double radius = StoreDouble(CheckedSqrt(x * x + y * y));
        double angle = 0;
        // The arctangent of y / x covers only the right half-plane. With x = 0 the sign of y
        // decides, and the origin keeps angle 0; on the left, pi is added, so (-1, -1) gives 45 +
        // 180 = 225 degrees. Hence (0, -1) gives 270, while (1, -1) gives -45.
        if (x == 0) {
            if (y > 0) {
                angle = CalcFromRadians(kHalfPiDouble);
            } else if (y < 0) {
                angle = CalcFromRadians(kThreeHalfPiDouble);
            }
        } else if (x > 0) {
            angle = CalcFromRadians(StoreDouble(std::atan(CheckedDivide(y, x))));
        } else {
            angle = CalcFromRadians(StoreDouble(std::atan(CheckedDivide(y, x)) + kPiExtended));
        }
        // Written only now that both values are ready: either calculation can fault, and a
        // half-converted pair must not remain.
        CalcStack[regY] = angle;
        CalcStack[regX] = radius;
    });
}

void Calculator::CalcPRClick() {
    Button([this] {
        CalcState = csResult;
        const long double radius = CalcStack[regX];
        const double theta = CalcToRadians(CalcStack[regY]);
        // Both products are held in locals, so a fault in the second cannot leave X already
        // replaced.
        const double x = StoreDouble(CalcCosine(theta) * radius);
        const double y = StoreDouble(CalcSine(theta) * radius);
        CalcStack[regX] = x;
        CalcStack[regY] = y;
    });
}

void Calculator::CalcPiClick() {
    Button([this] {
        // CalcLift reads the state to decide whether to push, and leaves csEntered behind, so
        // csResult is set after it and not before.
        CalcLift();
        CalcStack[regX] = kPiDouble;
        CalcState = csResult;
    });
}

void Calculator::CalcFacClick() {
    Button([this] {
        CalcState = csResult;
        // The fraction is cut off, so 4.7 gives 4! = 24. Below 2 the loop does not run and the
        // result is 1, also for negative X. From 2^63 on, Truncate64 faults.
        const std::int64_t n = Truncate64(CalcStack[regX]);
        double p = 1;
        // Passes the double range at k = 171, so the loop never runs longer than that.
        for (std::int64_t k = 2; k <= n; ++k) p = StoreDouble(static_cast<long double>(p) * k);
        CalcStack[regX] = p;
    });
}

}  // namespace quimb
