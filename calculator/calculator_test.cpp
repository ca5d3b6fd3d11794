/*
 * Checks the calculator engine from the outside: keys go in through Type or CalcPaste, stack
 * operations are called directly, and the tests read back registers, state and display text.
 * PageStandIn plays the host, counting notifications and holding the clipboard, while
 * CalculatorTest ties the two together. The tests that walk a table of cases set the engine up
 * again before each case, so the order of the rows does not matter. Register 0 is X and register 7
 * is e, and stack literals are written in that order.
 */
#include "calculator/calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "calculator/calc_fault.h"

namespace quimb {
namespace {

// Stands in for the calculator page: every notification redraws all eight cells, as the
// stack display does, so CalcXText holds what the page would show.
class PageStandIn : public CalcHost {
  public:
    explicit PageStandIn(Calculator& calc) : calc_(calc) {}
    void StackChanged() override {
        // Counts notifications, not cells: one call adds 1 although eight texts are fetched below
        // it.
        ++repaints;
        for (int r = 0; r < kCalcRegisterCount; ++r) calc_.CalcCellText(r);
    }
    void HexModeChanged() override { ++hexSwaps; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::optional<std::string> ClipboardText() override { return clipboard; }

    // Being optional, it keeps "no text on the clipboard" apart from an empty text, which the copy
    // test expects after a failed entry.
    std::optional<std::string> clipboard;
    int repaints = 0;
    int hexSwaps = 0;

  private:
    Calculator& calc_;
};

// Gives each test a cleared calculator with its host attached. The constructor body runs after
// both members exist, so the page is complete before SetHost hands out its address.
class CalculatorTest : public ::testing::Test {
  protected:
    CalculatorTest() {
        calc.SetHost(&page);
        calc.CalcClear();
    }
    // Returns what CalcKey answered for the last key.
    bool Type(const std::string& keys) {
        bool accepted = true;
        // A rejected key does not stop the loop, unlike a paste. That lets "7\r1.2.5" go on to the
        // 5 after its second point has failed.
        for (char c : keys) accepted = calc.CalcKey(c);
        return accepted;
    }

    Calculator calc;
    // Declared after calc, whose reference it takes. Tests replace the calculator by assignment,
    // which keeps the object's address, so this reference stays good.
    PageStandIn page{calc};
};

using Stack = std::array<double, kCalcRegisterCount>;
// No two registers are alike, so a value that is lost, doubled or put in the wrong place shows up
// in the comparison. X holds 10, Y 11, Z 12, and a to e hold 13 to 17.
const Stack kDistinct = {10, 11, 12, 13, 14, 15, 16, 17};

// One typed sequence and what must be left afterwards. Just the three lowest registers are
// compared; movements higher up belong to StackMovements.
struct KeyCase {
    const char* keys;  // "\r" is Enter, "\b" backspace
    double x, y, z;
    TCalcState state;
    const char* xText;
    bool lastAccepted;
};

// From a cleared stack in decimal mode with "." as the separator.
TEST_F(CalculatorTest, KeySequences) {
    // In "12\r3+" Enter copies 12 to Y, the 3 replaces X without a push, and the plus leaves 15
    // and drops the stack. Hex rows separate the stored value from the shown one: 7 / 2 is shown
    // as 00000003 but stays 3.5, so a following 2* gives 7. FFFFFFFF + 1 is 4294967296, one past
    // the range, and becomes 0.
    const KeyCase cases[] = {
        {"12\r3+", 15, 0, 0, csResult, "15", true},
        {"5\r\r", 5, 5, 5, csEntered, "5", true},
        {"2\r3-", -1, 0, 0, csResult, "-1", true},
        {"6\r4x", 24, 0, 0, csResult, "24", true},
        {"6\r4X", 24, 0, 0, csResult, "24", true},
        {"6\r4*", 24, 0, 0, csResult, "24", true},
        {"1\r8/", 0.125, 0, 0, csResult, "0.125", true},
        {"2\r10^", 1024, 0, 0, csResult, "1024", true},
        // A failed entry empties the text and zeroes X; the next digit starts over
        // without a push (Y keeps the 7 of Enter, Z stays 0).
        {"1.2.", 0, 0, 0, csTyping, "", false},
        {"7\r1.2.5", 5, 7, 0, csTyping, "5", true},
        {"1E3", 1000, 0, 0, csTyping, "1E3", true},
        {"1e3", 1000, 0, 0, csTyping, "1e3", true},
        {"1E", 1, 0, 0, csTyping, "1E", true},
        {"E", 0, 0, 0, csTyping, "", false},
        {"1E400", 0, 0, 0, csTyping, "", false},
        {".", 0, 0, 0, csTyping, ".", true},
        {"1.5", 1.5, 0, 0, csTyping, "1.5", true},
        {"1.", 1, 0, 0, csTyping, "1.", true},
        {"1.5\r", 1.5, 1.5, 0, csEntered, "1.5", true},
        {"12\b", 1, 0, 0, csTyping, "1", true},
        {"1A", 0, 0, 0, csTyping, "", false},
        // Backspace right after a result pushes, and the empty text fails.
        {"9\r3+\b", 0, 12, 0, csTyping, "", false},
        {"4.7k", 4700, 0, 0, csResult, "4.7k", true},
        {"2M", 2000000, 0, 0, csResult, "2M", true},
        {"2m", 0.002, 0, 0, csResult, "2m", true},
        {"3K", 3000, 0, 0, csResult, "3k", true},
        {"5G", 5e9, 0, 0, csResult, "5G", true},
        {"5t", 5e12, 0, 0, csResult, "5T", true},
        {"5u", 5e-6, 0, 0, csResult, "5\xB5", true},
        {"5\xB5", 5e-6, 0, 0, csResult, "5\xB5", true},
        {"5N", 5e-9, 0, 0, csResult, "5n", true},
        {"5p", 5e-12, 0, 0, csResult, "5p", true},
        {"5\r3s", -3, 5, 0, csResult, "-3", true},
        {"5q", 5, 0, 0, csTyping, "5", false},
        {"5\n", 5, 0, 0, csTyping, "5", false},
        // Bit keys in decimal mode work on truncated values.
        {"5.7\r3.2&", 1, 0, 0, csResult, "1", true},
        {"5\r3|", 7, 0, 0, csResult, "7", true},
        {"5\r3\\", 6, 0, 0, csResult, "6", true},
        {"0~", -1, 0, 0, csResult, "-1", true},
        {"3S>", -1, 0, 0, csResult, "-1", true},
        {"7>", 3, 0, 0, csResult, "3", true},
        {"4611686018427387904<", -9223372036854775808.0, 0, 0, csResult, "-9.22337203685478E18",
         true},
        // Hex mode: typed text shows as typed, eight digits afterwards.
        {"HFF", 255, 0, 0, csTyping, "FF", true},
        {"HFF\r", 255, 255, 0, csEntered, "000000FF", true},
        {"H123456789\r", 0x23456789, 0x23456789, 0, csEntered, "23456789", true},
        {"Hab", 0xAB, 0, 0, csTyping, "ab", true},
        {"Hab\r", 0xAB, 0xAB, 0, csEntered, "000000AB", true},
        {"H1F.5", 31, 0, 0, csTyping, "1F.5", true},
        {"H\b", 0, 0, 0, csTyping, "", true},
        {"H5k", 5, 0, 0, csTyping, "5", false},
        {"H5\r3^", 125, 0, 0, csResult, "0000007D", true},
        {"H7\r2/", 3.5, 0, 0, csResult, "00000003", true},
        {"H7\r2/2*", 7, 0, 0, csResult, "00000007", true},
        {"H7\r2/H", 3.5, 0, 0, csResult, "3.5", true},
        {"HFFFFFFFF\r1+", 0, 0, 0, csResult, "00000000", true},
        {"H5~", -6, 0, 0, csResult, "FFFFFFFA", true},
        {"HFFFFFFFF~", -4294967296.0, 0, 0, csResult, "00000000", true},
        {"HFFFFFFFF~1-", 0, 0, 0, csResult, "00000000", true},
        {"H40000000<", 2147483648.0, 0, 0, csResult, "80000000", true},
        {"H80000000<", 0, 0, 0, csResult, "00000000", true},
        {"HFFFFFFFF>", 2147483647, 0, 0, csResult, "7FFFFFFF", true},
        {"H1S>", 0, 0, 0, csResult, "00000000", true},
        {"H1S", -1, 0, 0, csResult, "FFFFFFFF", true},
        {"HC\rA&", 8, 0, 0, csResult, "00000008", true},
        {"HC\rA|", 14, 0, 0, csResult, "0000000E", true},
        {"HC\rA\\", 6, 0, 0, csResult, "00000006", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // A new engine per case, because a mode switched on by one row, such as hex by H, would
        // otherwise carry over into the next. Passing the page keeps the host attached through the
        // assignment.
        calc = Calculator(&page);
        calc.CalcClear();
        EXPECT_EQ(Type(c.keys), c.lastAccepted);
        // Registers are compared exactly, without a tolerance, so 4.7k has to give the same double
        // as the literal 4700.
        EXPECT_EQ(calc.CalcStack[regX], c.x);
        EXPECT_EQ(calc.CalcStack[regY], c.y);
        EXPECT_EQ(calc.CalcStack[regZ], c.z);
        EXPECT_EQ(calc.CalcState, c.state);
        EXPECT_EQ(calc.CalcXText, c.xText);
    }
}

TEST_F(CalculatorTest, DecimalSeparatorFromTheRegion) {
    calc.DecimalSeparator = ',';
    EXPECT_TRUE(Type("1.5"));
    // The entry keeps the region's comma while X already holds the parsed 1.5, so parsing has to
    // follow DecimalSeparator as well as typing.
    EXPECT_EQ(calc.CalcEntry, "1,5");
    EXPECT_EQ(calc.CalcStack[regX], 1.5);
    EXPECT_TRUE(Type("\r"));
    EXPECT_EQ(calc.CalcXText, "1,5");
    // A typed point character is the point key, so it types the comma too; a comma
    // itself is no key of the engine.
    EXPECT_FALSE(Type(","));
}

struct StackCase {
    const char* name;
    // A plain function pointer, which is enough because the lambdas in the table capture nothing.
    void (*action)(Calculator&);
    Stack expected;
};

TEST_F(CalculatorTest, StackMovements) {
    // A move takes the value out and closes the gap before putting it in: moving Y to c lifts out
    // the 11, shifts Z, a, b and c down by one place and sets 11 where c was. Recalling a register
    // gives the same stack as moving it to X.
    const StackCase cases[] = {
        {"push loses e", [](Calculator& c) { c.CalcLift(); }, {10, 10, 11, 12, 13, 14, 15, 16}},
        {"drop after + keeps old e in d and e",
         [](Calculator& c) { c.CalcKey('+'); },
         {21, 12, 13, 14, 15, 16, 17, 17}},
        {"roll down loses X",
         [](Calculator& c) { c.CalcRollClick(); },
         {11, 12, 13, 14, 15, 16, 17, 17}},
        {"recall a", [](Calculator& c) { c.CalcRecall(regA); }, {13, 10, 11, 12, 14, 15, 16, 17}},
        {"recall e", [](Calculator& c) { c.CalcRecall(regE); }, {17, 10, 11, 12, 13, 14, 15, 16}},
        {"recall X", [](Calculator& c) { c.CalcRecall(regX); }, kDistinct},
        {"space recalls the selected row",
         [](Calculator& c) {
             // Rows count from the top of the display with e in row 0 and X in row 7, so the
             // register is 7 minus the row: row 5 is register 2.
             c.SelectedRow = 5;  // Z
             c.CalcKey(' ');
         },
         {12, 10, 11, 13, 14, 15, 16, 17}},
        {"move a to X",
         [](Calculator& c) { c.CalcMoveRegister(regA, regX); },
         {13, 10, 11, 12, 14, 15, 16, 17}},
        {"move X to e",
         [](Calculator& c) { c.CalcMoveRegister(regX, regE); },
         {11, 12, 13, 14, 15, 16, 17, 10}},
        {"move Y to c",
         [](Calculator& c) { c.CalcMoveRegister(regY, regC); },
         {10, 12, 13, 14, 15, 11, 16, 17}},
        {"move onto itself", [](Calculator& c) { c.CalcMoveRegister(regB, regB); }, kDistinct},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc.CalcStack = kDistinct;
        // Marks X as a finished result, so no half-typed number from an earlier case takes part in
        // the action.
        calc.CalcState = csResult;
        c.action(calc);
        EXPECT_EQ(calc.CalcStack, c.expected);
    }
}

TEST_F(CalculatorTest, RecallOfXChangesNothing) {
    Type("12");
    // Taken after typing, since the digits have repainted already and only the recall is to be
    // measured.
    const int repaints = page.repaints;
    calc.CalcRecall(regX);
    EXPECT_EQ(calc.CalcState, csTyping);
    EXPECT_EQ(page.repaints, repaints);
}

TEST_F(CalculatorTest, EnteringHexModeClampsAndLeavingKeepsValues) {
    // Values on both sides of each limit: -4294967296 and 4294967295 are the last ones kept, and
    // their neighbours one step further out become 0, as does 5e9. Out-of-range values are zeroed,
    // not pulled to the nearest limit, and fractions survive.
    calc.CalcStack = {3.75, -1, 5e9, -4294967296.0, -4294967297.0, 4294967295.0, 4294967296.0, 0.5};
    EXPECT_TRUE(Type("h"));
    EXPECT_TRUE(calc.HexMode);
    EXPECT_EQ(page.hexSwaps, 1);
    EXPECT_EQ(calc.CalcStack, (Stack{3.75, -1, 0, -4294967296.0, 0, 4294967295.0, 0, 0.5}));
    EXPECT_EQ(calc.CalcXText, "00000003");
    // Cells show the low 32 bits of the truncated value. Hence -1 and 4294967295 both read
    // FFFFFFFF, and -4294967296 reads as zeros although the register still holds it.
    EXPECT_EQ(calc.CalcCellText(regY), "FFFFFFFF");
    EXPECT_EQ(calc.CalcCellText(regA), "00000000");
    EXPECT_EQ(calc.CalcCellText(regC), "FFFFFFFF");

    EXPECT_TRUE(Type("H"));
    EXPECT_FALSE(calc.HexMode);
    EXPECT_EQ(page.hexSwaps, 2);
    // The fraction was hidden by the eight digits, not removed, so it shows again.
    EXPECT_EQ(calc.CalcXText, "3.75");
    EXPECT_EQ(calc.CalcCellText(regE), "0.5");
}

TEST_F(CalculatorTest, EveryKeyRepaintsEvenWhenRejected) {
    EXPECT_FALSE(Type("q"));
    // An exact count of 1 also requires that SetHost and CalcClear in the fixture notify nobody.
    EXPECT_EQ(page.repaints, 1);
    EXPECT_TRUE(Type("1"));
    EXPECT_EQ(page.repaints, 2);
}

TEST_F(CalculatorTest, CopyTakesXAsDisplayed) {
    struct CopyCase {
        const char* keys;
        const char* copied;
    };
    // Each row ends with the copy key, character 3.
    const CopyCase cases[] = {
        {"4.7k\x03", "4.7k"},  // with its prefix letter
        {"1.5\x03", "1.5"},    // as typed
        {"1.\x03", "1."},      // a trailing point too
        {"1..\x03", ""},       // after a failed entry
        {"HFF\r\x03", "000000FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        calc = Calculator(&page);
        calc.CalcClear();
        // Without this, a copy that did nothing could pass on the text left by the previous row.
        page.clipboard.reset();
        // Judges the copy key alone, as Type reports the last answer; the second point in "1.." is
        // rejected before it.
        EXPECT_TRUE(Type(c.keys));
        EXPECT_EQ(page.clipboard, c.copied);
    }
}

struct PasteCase {
    const char* name;
    const char* text;
    Stack expected;
    bool engDisplay;
};

TEST_F(CalculatorTest, PasteFeedsKeysUntilTheFirstRejected) {
    // For "12+3" the 12 pushes 10 into Y, the plus makes 22 and drops the stack, and the 3 pushes
    // again, which leaves 3, 22, 11 and so on.
    const PasteCase cases[] = {
        {"copied engineering text", "4.7k", {4700, 10, 11, 12, 13, 14, 15, 16}, true},
        {"number pushed like a typed one", "12+3", {3, 22, 11, 12, 13, 14, 15, 16}, false},
        // CR acts as Enter, LF is rejected and ends the paste.
        {"line break", "5\r\n7", {5, 5, 10, 11, 12, 13, 14, 15}, false},
        {"comma is no key", "1,5", {1, 10, 11, 12, 13, 14, 15, 16}, false},
        {"space recalls the selected row", " ", {11, 10, 12, 13, 14, 15, 16, 17}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc = Calculator(&page);
        calc.CalcStack = kDistinct;
        // Pretends a number is being typed, to show that pasted digits start a new one instead of
        // extending it.
        calc.CalcState = csTyping;
        calc.SelectedRow = 6;  // Y
        page.clipboard = c.text;
        calc.CalcPaste();
        EXPECT_EQ(calc.CalcStack, c.expected);
        // Holds also when the paste ends in digits or on a rejected key: the pasted number is
        // closed.
        EXPECT_EQ(calc.CalcState, csResult);
        EXPECT_EQ(calc.EngDisplay, c.engDisplay);
    }
}

TEST_F(CalculatorTest, PasteWithoutTextDoesNothingAndAFaultEndsIt) {
    Type("12");
    page.clipboard.reset();
    calc.CalcPaste();
    // The entry is still open, so an absent text returns before the state is touched.
    EXPECT_EQ(calc.CalcState, csTyping);

    calc.CalcStack = kDistinct;
    page.clipboard = "0/5";
    EXPECT_THROW(calc.CalcPaste(), CalcFault);
    // The 0 was pushed before the division of 10 by 0 failed. The fault leaves both operands in
    // place, and the 5 is never typed.
    EXPECT_EQ(calc.CalcStack, (Stack{0, 10, 11, 12, 13, 14, 15, 16}));
}

}  // namespace
}  // namespace quimb
