/*
 * Runs the calculator's stack and keyboard. CalcKey passes a character to EngineKey, which acts on
 * the registers or hands digits to NumberEntry; afterwards the hex range is enforced and the host
 * is notified, also when a fault passes through. CalcState links the parts: it decides whether a
 * new number pushes the stack or overwrites X, and whether the display shows the typed text or the
 * stored value. Pasting replays text through the same key path.
 */
#include "calculator/calculator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calculator/calc_display.h"
#include "calculator/calc_entry.h"
#include "calculator/calc_math.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// Range kept in hex mode, both ends included: -2^32 to 2^32 - 1.
constexpr double kHexLow = -4294967296.0;
constexpr double kHexHigh = 4294967295.0;

double FromInt64(std::int64_t v) {
    return static_cast<double>(v);
}

// Key 8 is backspace. The letters A to F pass in decimal mode too; there E starts an exponent, and
// the others are refused later by DecimalEntryValue.
bool IsNumberKey(char key, char upper) {
    return key == 8 || key == '.' || (key >= '0' && key <= '9') || (upper >= 'A' && upper <= 'F');
}

// Scaling of a prefix key as a power of ten, or nothing for other keys. "M" and "m"
// are told apart by case; the others fold.
std::optional<int> PrefixPower(char key, char upper) {
    if (key == 'M')
        return 6;
    if (key == 'm')
        return -3;
    // char may be signed, which would make this byte negative and the comparison false, hence the
    // cast.
    if (static_cast<unsigned char>(key) == 0xB5)
        return -6;  // micro sign
    switch (upper) {
        case 'K':
            return 3;
        case 'G':
            return 9;
        case 'T':
            return 12;
        case 'U':
            return -6;
        case 'N':
            return -9;
        case 'P':
            return -12;
        default:
            return std::nullopt;
    }
}

}  // namespace

Calculator::Calculator(CalcHost* host) : host_(host) {}

void Calculator::NotifyStackChanged() {
    if (host_)
        host_->StackChanged();
}

void Calculator::CalcClear() {
    CalcStack.fill(0);
    CalcState = csResult;
}

// In csEntered X is already a spare copy, so nothing is pushed and the next value overwrites it.
// Otherwise the loop copies from the top down, so that no value is overwritten before it has
// moved; the old e is lost.
void Calculator::CalcLift() {
    if (CalcState != csEntered) {
        for (int r = regE; r > regX; --r) CalcStack[r] = CalcStack[r - 1];
    }
    CalcState = csEntered;
}

// Removes Y and leaves X alone. e keeps its value, so it ends up in both d and e.
void Calculator::CalcDrop() {
    for (int r = regY; r < regE; ++r) CalcStack[r] = CalcStack[r + 1];
    CalcState = csResult;
}

// Not a cyclic roll: X is discarded and e is duplicated, so 1 to 8 becomes 2 to 8 followed by
// another 8.
void Calculator::CalcRollClick() {
    for (int r = regX; r < regE; ++r) CalcStack[r] = CalcStack[r + 1];
    CalcState = csResult;
    NotifyStackChanged();
}

// Moves register k to X and shifts those below it up: k = 3 turns 1, 2, 3, 4 into 4, 1, 2, 3.
// Registers above k stay in place.
void Calculator::CalcRecall(int k) {
    if (k <= regX || k >= kCalcRegisterCount)
        return;
    const double kept = CalcStack[k];
    for (int r = k; r > regX; --r) CalcStack[r] = CalcStack[r - 1];
    CalcStack[regX] = kept;
    CalcState = csResult;
    NotifyStackChanged();
}

void Calculator::CalcMoveRegister(int from, int to) {
    if (from < 0 || from >= kCalcRegisterCount || to < 0 || to >= kCalcRegisterCount)
        return;
    const double taken = CalcStack[from];
    // The registers between the two places close the gap: moving 0 to 2 turns 1, 2, 3 into 2, 3,
    // 1. Equal places change no value.
    if (to > from) {
        for (int r = from; r < to; ++r) CalcStack[r] = CalcStack[r + 1];
    } else {
        for (int r = from; r > to; --r) CalcStack[r] = CalcStack[r - 1];
    }
    CalcStack[to] = taken;
    CalcState = csResult;
    NotifyStackChanged();
}

void Calculator::CalcHexClamp() {
    if (!HexMode)
        return;
    for (double& v : CalcStack) {
        // Values out of range become 0 and are not cut to the nearest limit. Written as a negated
        // test so that NaN, which fails both comparisons, is cleared too.
        if (!(v >= kHexLow && v <= kHexHigh))
            v = 0;
    }
}

bool Calculator::CalcKey(char key) {
    bool accepted = false;
    try {
        accepted = EngineKey(key);
    } catch (...) {
        // The faulting operation stored nothing; what the key did before it still shows.
        CalcHexClamp();
        NotifyStackChanged();
        throw;
    }
    // Clamped before notifying, so the host does not draw a value that hex mode excludes.
    CalcHexClamp();
    NotifyStackChanged();
    return accepted;
}

// The result replaces X and the drop consumes Y: with X = 2, Y = 3, Z = 4, adding leaves X = 5 and
// Y = 4.
void Calculator::BinaryOperation(double result) {
    CalcStack[regX] = result;
    CalcDrop();
}

bool Calculator::EngineKey(char key) {
    const char upper = AsciiUpper(key);
    // x refers to the register itself, so assigning to it writes X; y, lx and ly are copies taken
    // before any change.
    double& x = CalcStack[regX];
    const double y = CalcStack[regY];
    const long double lx = x;
    const long double ly = y;

    if (key == 3) {
        if (host_)
            host_->SetClipboardText(CalcXText);
        return true;
    }
    if (key == 13) {
        // Leaving csEntered first makes CalcLift push even when Enter is pressed twice in a row.
        CalcState = csResult;
        CalcLift();
        return true;
    }
    if (upper == 'H') {
        // CalcHexClick expects the flag to be switched already, so the key does it here.
        HexMode = !HexMode;
        CalcHexClick();
        return true;
    }
    if (key == ' ') {
        // Row 0 shows register 7, so row and register add up to 7. Row 7 is X itself, which
        // CalcRecall ignores.
        CalcRecall(7 - SelectedRow);
        return true;
    }
    // Binary operators: Y is the left operand, X the right; the state is left alone
    // until the result is stored.
    switch (key) {
        case '+':
            BinaryOperation(StoreDouble(ly + lx));
            return true;
        case '-':
            BinaryOperation(StoreDouble(ly - lx));
            return true;
        case '/':
            BinaryOperation(StoreDouble(CheckedDivide(ly, lx)));
            return true;
        case '^':
            // Y to the power X as exp(X * ln Y), so Y must be positive: zero and negative Y fault
            // in CheckedLn whatever X is.
            BinaryOperation(StoreDouble(std::exp(lx * CheckedLn(ly))));
            return true;
        case '&':
            BinaryOperation(FromInt64(Truncate64(y) & Truncate64(x)));
            return true;
        case '|':
            BinaryOperation(FromInt64(Truncate64(y) | Truncate64(x)));
            return true;
        case '\\':
            BinaryOperation(FromInt64(Truncate64(y) ^ Truncate64(x)));
            return true;
        default:
            break;
    }
    if (key == '*' || upper == 'X') {
        BinaryOperation(StoreDouble(ly * lx));
        return true;
    }
    switch (key) {
        case '<':
            CalcState = csResult;
            // Unsigned arithmetic wraps; the conversion back is modular in C++20.
            x = FromInt64(
                static_cast<std::int64_t>(static_cast<std::uint64_t>(Truncate64(x)) << 1));
            return true;
        case '>':
            CalcState = csResult;
            // Division rounds toward zero, so -3 becomes -1, where an arithmetic shift would give
            // -2.
            x = FromInt64(Truncate64(x) / 2);
            return true;
        case '~':
            CalcState = csResult;
            x = FromInt64(~Truncate64(x));
            return true;
        default:
            break;
    }
    if (upper == 'S') {
        CalcState = csResult;
        x = -x;
        return true;
    }
    if (IsNumberKey(key, upper))
        return NumberEntry(key);
    // Prefix keys are therefore refused in hex mode.
    if (HexMode)
        return false;
    if (const auto power = PrefixPower(key, upper)) {
        CalcState = csResult;
        EngDisplay = true;
        // The power is kept positive and small prefixes divide by it, because 1000 is exact in
        // binary while 0.001 is not.
        const long double scale = std::pow(10.0L, static_cast<long double>(std::abs(*power)));
        x = StoreDouble(*power > 0 ? lx * scale : lx / scale);
        return true;
    }
    return false;
}

bool Calculator::NumberEntry(char key) {
    // First key of a new number: the old text goes, and X is pushed unless Enter has just
    // duplicated it. Later keys skip this and extend CalcEntry.
    if (CalcState != csTyping) {
        CalcEntry.clear();
        CalcLift();
    }
    CalcState = csTyping;
    if (key == 8) {
        if (!CalcEntry.empty())
            CalcEntry.pop_back();
    } else if (key == '.') {
        CalcEntry += DecimalSeparator;
    } else {
        CalcEntry += key;
    }

    double& x = CalcStack[regX];
    if (HexMode) {
        x = HexTextToInt(CalcEntry);
        return true;
    }
    // The whole text is evaluated again after each key, so X follows the typing.
    if (const auto value = DecimalEntryValue(CalcEntry, DecimalSeparator)) {
        x = *value;
        return true;
    }
    // A refused text such as "1.2." discards the entire entry. The state stays csTyping, so the
    // next digit starts afresh without pushing the 0.
    CalcEntry.clear();
    x = 0;
    return false;
}

void Calculator::CalcHexClick() {
    CalcHexClamp();
    if (host_)
        host_->HexModeChanged();
    CalcState = csResult;
    NotifyStackChanged();
}

void Calculator::CalcEngClick() {
    CalcState = csResult;
    NotifyStackChanged();
}

void Calculator::CalcPaste() {
    if (!host_)
        return;
    const std::optional<std::string> text = host_->ClipboardText();
    if (!text)
        return;
    // Ends any entry in progress, so the pasted digits do not extend it.
    CalcState = csResult;
    for (char c : *text) {
        // Characters handled before the rejected one keep their effect. A fault leaves the loop as
        // an exception and skips the lines below.
        if (!CalcKey(c))
            break;
    }
    CalcState = csResult;
    NotifyStackChanged();
}

std::string Calculator::CalcCellText(int reg) {
    if (reg < 0 || reg >= kCalcRegisterCount)
        return {};
    if (reg != regX)
        return CalcRegisterText(CalcStack[reg], HexMode, EngDisplay, DecimalSeparator);
    // Recorded on each draw of X, because the copy key (3) puts CalcXText on the clipboard and
    // does not format X again.
    CalcXText = CalcState == csTyping
                    ? CalcEntry
                    : CalcRegisterText(CalcStack[regX], HexMode, EngDisplay, DecimalSeparator);
    return CalcXText;
}

}  // namespace quimb
