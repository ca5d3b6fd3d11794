/*
 * Drives the function buttons and the arithmetic keys of a Calculator that has no host, and
 * inspects its public registers and flags directly. Successful results are mostly compared as
 * display text, with a few exact doubles beside them. The fault tests run an operation that must
 * throw, then check the message, the registers, and which state and toggles had already changed.
 * The last tests cover the exact overflow boundary and catching a fault by its base class.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <string>

#include "calculator/calc_display.h"
#include "calculator/calc_fault.h"
#include "calculator/calculator.h"

namespace quimb {
namespace {

using Button = void (Calculator::*)();
using Stack = std::array<double, kCalcRegisterCount>;

// Display text in plain decimal form, with hexadecimal and engineering display off. Comparing text
// lets a result differ in digits the display does not show.
std::string Shown(double v) {
    return CalcRegisterText(v, false, false, '.');
}

// x and y are loaded into X and Y, and the two flags are set, before the button is pressed; xShown
// and yShown are the texts expected afterwards.
struct FunctionCase {
    const char* name;
    Button button;
    double x, y;
    bool radians, inverse;
    const char* xShown;
    const char* yShown;
};

TEST(CalcFunctions, Table) {
    const FunctionCase cases[] = {
        {"1/x", &Calculator::CalcInvClick, 4, 0, false, false, "0.25", "0"},
        {"sqrt", &Calculator::CalcSqrtClick, 2, 0, false, false, "1.4142135623731", "0"},
        {"square", &Calculator::CalcSqrClick, -3, 0, false, false, "9", "0"},
        {"square underflows to 0", &Calculator::CalcSqrClick, 1e-200, 0, false, false, "0", "0"},
        {"log", &Calculator::CalcLogClick, 1000, 0, false, false, "3", "0"},
        {"antilog", &Calculator::CalcAntiLogClick, 2, 0, false, false, "100", "0"},
        {"ln", &Calculator::CalcLnClick, 1, 0, false, false, "0", "0"},
        {"exp", &Calculator::CalcExpClick, 1, 0, false, false, "2.71828182845905", "0"},
        {"exp underflows to 0", &Calculator::CalcExpClick, -1e5, 0, false, false, "0", "0"},
        {"sin 30", &Calculator::CalcSinClick, 30, 0, false, false, "0.5", "0"},
        {"sin 180", &Calculator::CalcSinClick, 180, 0, false, false, "1.22464679914735E-16", "0"},
        {"cos 90", &Calculator::CalcCosClick, 90, 0, false, false, "6.12323399573677E-17", "0"},
        {"sin 2^63 rad", &Calculator::CalcSinClick, 0x1p63, 0, true, false, "0", "0"},
        {"cos 2^63 rad", &Calculator::CalcCosClick, -0x1p63, 0, true, false, "0", "0"},
        {"tan 45", &Calculator::CalcTanClick, 45, 0, false, false, "1", "0"},
        {"asin 1", &Calculator::CalcSinClick, 1, 0, false, true, "90", "0"},
        {"asin -1", &Calculator::CalcSinClick, -1, 0, false, true, "-90", "0"},
        {"asin 0.5", &Calculator::CalcSinClick, 0.5, 0, false, true, "30", "0"},
        {"asin 1 rad", &Calculator::CalcSinClick, 1, 0, true, true, "1.5707963267949", "0"},
        {"acos 1", &Calculator::CalcCosClick, 1, 0, false, true, "0", "0"},
        {"acos 0", &Calculator::CalcCosClick, 0, 0, false, true, "90", "0"},
        {"acos -0.5", &Calculator::CalcCosClick, -0.5, 0, false, true, "120", "0"},
        {"acos -1", &Calculator::CalcCosClick, -1, 0, false, true, "180", "0"},
        {"atan 1", &Calculator::CalcTanClick, 1, 0, false, true, "45", "0"},
        {"atan 1 rad", &Calculator::CalcTanClick, 1, 0, true, true, "0.785398163397448", "0"},
        // Rectangular (x = X, y = Y) to polar: radius in X, angle in Y.
        {"polar (3, 4)", &Calculator::CalcRPClick, 3, 4, false, false, "5", "53.130102354156"},
        {"polar (0, 1)", &Calculator::CalcRPClick, 0, 1, false, false, "1", "90"},
        {"polar (0, -1)", &Calculator::CalcRPClick, 0, -1, false, false, "1", "270"},
        {"polar (1, -1)", &Calculator::CalcRPClick, 1, -1, false, false, "1.4142135623731", "-45"},
        {"polar (-1, 0)", &Calculator::CalcRPClick, -1, 0, false, false, "1", "180"},
        {"polar (-1, -1)", &Calculator::CalcRPClick, -1, -1, false, false, "1.4142135623731",
         "225"},
        {"polar (0, 0)", &Calculator::CalcRPClick, 0, 0, false, false, "0", "0"},
        {"polar (-1, 0) rad", &Calculator::CalcRPClick, -1, 0, true, false, "1",
         "3.14159265358979"},
        // Polar (radius X, angle Y) to rectangular.
        {"rect 2 at 90", &Calculator::CalcPRClick, 2, 90, false, false, "1.22464679914735E-16",
         "2"},
        {"rect 2 at 30", &Calculator::CalcPRClick, 2, 30, false, false, "1.73205080756888", "1"},
        {"0!", &Calculator::CalcFacClick, 0, 0, false, false, "1", "0"},
        {"1!", &Calculator::CalcFacClick, 1, 0, false, false, "1", "0"},
        {"-5!", &Calculator::CalcFacClick, -5, 0, false, false, "1", "0"},
        {"4.7!", &Calculator::CalcFacClick, 4.7, 0, false, false, "24", "0"},
        {"170!", &Calculator::CalcFacClick, 170, 0, false, false, "7.25741561530799E306", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        // The 7s reveal unwanted stack movement: a lift would put Y into Z, and a drop would put 7
        // into Y.
        calc.CalcStack = {c.x, c.y, 7, 7, 7, 7, 7, 7};
        // Starting from csTyping makes the csResult check below meaningful, since a new Calculator
        // already starts in csResult.
        calc.CalcState = csTyping;
        calc.Radians = c.radians;
        calc.InverseTrig = c.inverse;
        (calc.*c.button)();
        EXPECT_EQ(Shown(calc.CalcStack[regX]), c.xShown);
        EXPECT_EQ(Shown(calc.CalcStack[regY]), c.yShown);
        EXPECT_EQ(calc.CalcStack[regZ], 7);  // nothing else moves
        EXPECT_EQ(calc.CalcState, csResult);
        // Rows for the other buttons start with the flag off, so there this check only shows that
        // it was not switched on.
        EXPECT_FALSE(calc.InverseTrig);  // released by the trigonometric buttons
        EXPECT_EQ(calc.Radians, c.radians);
    }
}

// Compares the doubles themselves, where the table above sees only their shortened display text.
TEST(CalcFunctions, ExactValues) {
    Calculator calc;
    calc.CalcStack[regX] = 170;
    calc.CalcFacClick();
    EXPECT_EQ(calc.CalcStack[regX], 7.257415615307994e306);

    calc.CalcStack[regX] = 90;
    calc.CalcCosClick();
    // The cosine of the double nearest to pi/2, which is not 0. It confirms that the angle is
    // rounded to double before the cosine is taken.
    EXPECT_EQ(calc.CalcStack[regX], 6.123233995736766e-17);

    EXPECT_EQ(calc.CalcToRadians(180), 3.141592653589793);
    EXPECT_EQ(calc.CalcFromRadians(3.141592653589793), 180);
    calc.Radians = true;
    // With the radians flag set, both conversions hand the angle back as it is.
    EXPECT_EQ(calc.CalcToRadians(180), 180);
    EXPECT_EQ(calc.CalcFromRadians(2), 2);
}

TEST(CalcFunctions, PiReplacesTheCopyOfEnterAndPushesOtherwise) {
    struct PiCase {
        TCalcState before;
        Stack expected;
    };
    // After Enter, X is a duplicate, so pi overwrites it and the 2 stays in Y. In the other two
    // states the 1 moves up to Y and the 8 falls off the top.
    const PiCase cases[] = {
        {csEntered, {3.141592653589793, 2, 3, 4, 5, 6, 7, 8}},
        {csResult, {3.141592653589793, 1, 2, 3, 4, 5, 6, 7}},
        {csTyping, {3.141592653589793, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Calculator calc;
        calc.CalcStack = {1, 2, 3, 4, 5, 6, 7, 8};
        calc.CalcState = c.before;
        calc.CalcPiClick();
        EXPECT_EQ(calc.CalcStack, c.expected);
        EXPECT_EQ(calc.CalcState, csResult);
    }
}

// A fault leaves every register as it was; the state and the toggles keep what the
// operation had done before it.
struct FaultCase {
    const char* name;
    void (*action)(Calculator&);
    double x, y;
    const char* text;
    // Binary keys fault before they touch the state, so it stays csEntered. One-operand keys and
    // function buttons set csResult before calculating.
    TCalcState stateAfter;
    // True for the inverse functions: the toggle is released only after a stored result.
    bool inverseAfter = false;
    // True for the prefix keys, which switch engineering display on before they scale X.
    bool engAfter = false;
};

constexpr const char* kDivZero = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

// A plain function pointer carries no data, so the key is a template argument and each key gets
// its own function to put in the table.
template <char K>
void Key(Calculator& c) {
    c.CalcKey(K);
}
// The same device for function buttons, with the member pointer as the template argument.
template <Button B>
void Press(Calculator& c) {
    (c.*B)();
}
// Sets the toggle as the page would before the click, so the table can check that it stays down
// after the fault.
void InverseSin(Calculator& c) {
    c.InverseTrig = true;
    c.CalcSinClick();
}
void InverseCos(Calculator& c) {
    c.InverseTrig = true;
    c.CalcCosClick();
}
void TanRadians(Calculator& c) {
    c.Radians = true;
    c.CalcTanClick();
}

TEST(CalcFaults, LeaveTheRegistersUnchanged) {
    // Values are listed as X, then Y, while the names read as Y operator X: "1 / 0" has x = 0 and
    // y = 1.
    const FaultCase cases[] = {
        {"1 / 0", Key<'/'>, 0, 1, kDivZero, csEntered},
        {"0 / 0", Key<'/'>, 0, 0, kInvalid, csEntered},
        {"0 ^ 2", Key<'^'>, 2, 0, kDivZero, csEntered},
        {"-2 ^ 3", Key<'^'>, 3, -2, kInvalid, csEntered},
        {"-2 ^ 0", Key<'^'>, 0, -2, kInvalid, csEntered},
        {"10 ^ 400", Key<'^'>, 400, 10, kOverflow, csEntered},
        {"max + max", Key<'+'>, DBL_MAX, DBL_MAX, kOverflow, csEntered},
        {"-max - max", Key<'-'>, DBL_MAX, -DBL_MAX, kOverflow, csEntered},
        {"1e200 * 1e200", Key<'*'>, 1e200, 1e200, kOverflow, csEntered},
        {"1e300 / 1e-300", Key<'/'>, 1e-300, 1e300, kOverflow, csEntered},
        {"and of 2^63", Key<'&'>, 0x1p63, 1, kInvalid, csEntered},
        {"or of -2^63 - 2048", Key<'|'>, 1, -0x1p63 - 2048, kInvalid, csEntered},
        {"xor of 1e300", Key<'\\'>, 1e300, 1, kInvalid, csEntered},
        {"shift left of 2^63", Key<'<'>, 0x1p63, 0, kInvalid, csResult},
        {"shift right of -1e19", Key<'>'>, -1e19, 0, kInvalid, csResult},
        {"not of 1e300", Key<'~'>, 1e300, 0, kInvalid, csResult},
        {"1e306 kilo", Key<'k'>, 1e306, 0, kOverflow, csResult, false, true},
        {"1e300 tera", Key<'T'>, 1e300, 0, kOverflow, csResult, false, true},
        {"1/0", Press<&Calculator::CalcInvClick>, 0, 0, kDivZero, csResult},
        {"sqrt -1", Press<&Calculator::CalcSqrtClick>, -1, 0, kInvalid, csResult},
        {"square 1.4e154", Press<&Calculator::CalcSqrClick>, 1.4e154, 0, kOverflow, csResult},
        {"exp 710", Press<&Calculator::CalcExpClick>, 710, 0, kOverflow, csResult},
        {"antilog 309", Press<&Calculator::CalcAntiLogClick>, 309, 0, kOverflow, csResult},
        {"ln 0", Press<&Calculator::CalcLnClick>, 0, 0, kDivZero, csResult},
        {"ln -1", Press<&Calculator::CalcLnClick>, -1, 0, kInvalid, csResult},
        {"log 0", Press<&Calculator::CalcLogClick>, 0, 0, kDivZero, csResult},
        {"log -1", Press<&Calculator::CalcLogClick>, -1, 0, kInvalid, csResult},
        {"171!", Press<&Calculator::CalcFacClick>, 171, 0, kOverflow, csResult},
        {"1e6!", Press<&Calculator::CalcFacClick>, 1e6, 0, kOverflow, csResult},
        {"2^63!", Press<&Calculator::CalcFacClick>, 0x1p63, 0, kInvalid, csResult},
        {"asin 2", InverseSin, 2, 0, kInvalid, csResult, true},
        {"acos -1.5", InverseCos, -1.5, 0, kInvalid, csResult, true},
        {"tan 2^63 rad", TanRadians, 0x1p63, 0, kInvalid, csResult},
        {"polar of (1.5e308, 1.5e308)", Press<&Calculator::CalcRPClick>, 1.5e308, 1.5e308,
         kOverflow, csResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        calc.CalcStack = {c.x, c.y, 3, 4, 5, 6, 7, 8};
        // csEntered differs from the csResult that one-operand actions set, so stateAfter shows
        // how far an action got before its fault.
        calc.CalcState = csEntered;
        // A copy of the whole stack, because a fault must not disturb the registers above X and Y
        // either. Hex mode is off, so the clamp in CalcKey changes nothing here.
        const Stack before = calc.CalcStack;
        // Caught by hand and not with EXPECT_THROW, so that the message can be compared. An action
        // that returns normally is recorded as a failure, and the checks below still run.
        try {
            c.action(calc);
            ADD_FAILURE() << "no fault";
        } catch (const CalcFault& fault) {
            EXPECT_STREQ(fault.what(), c.text);
        }
        EXPECT_EQ(calc.CalcStack, before);
        EXPECT_EQ(calc.CalcState, c.stateAfter);
        EXPECT_EQ(calc.InverseTrig, c.inverseAfter);
        EXPECT_EQ(calc.EngDisplay, c.engAfter);
    }
}

// Overflow is judged on the result rounded to double: just above the largest double
// still rounds down to it.
TEST(CalcFaults, OverflowIsJudgedAfterRounding) {
    Calculator calc;
    // Neighbouring doubles just below DBL_MAX are 2^971 apart. Adding 2^969 is a quarter of that
    // step, so the sum rounds back to DBL_MAX.
    calc.CalcStack = {0x1p969, DBL_MAX, 0, 0, 0, 0, 0, 0};
    calc.CalcKey('+');
    EXPECT_EQ(calc.CalcStack[regX], DBL_MAX);

    // Loaded afresh because the first addition dropped the stack. 2^970 is exactly half a step,
    // and the tie would round up to 2^1024, so StoreDouble faults.
    calc.CalcStack = {0x1p970, DBL_MAX, 0, 0, 0, 0, 0, 0};
    EXPECT_THROW(calc.CalcKey('+'), CalcFault);
}

// A handler that knows only std::runtime_error must still receive the fault; here it is 1 / 0.
TEST(CalcFaults, AreRuntimeErrorsForTheGeneralHandler) {
    Calculator calc;
    calc.CalcStack[regX] = 0;
    EXPECT_THROW(calc.CalcInvClick(), std::runtime_error);
}

}  // namespace
}  // namespace quimb
