// calculator/: the calculator without its windows: stack, key engine, scientific functions,
// hexadecimal mode, display text.
//
// The RPN calculator: eight registers, number entry, the key engine, the function
// buttons and hexadecimal mode. The calculator page only draws and forwards keys and
// clicks here; it mirrors its toggle buttons into the mode flags and reads them back
// after each notification.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace quimb {

// What the calculator needs from the desktop.
class CalcHost {
  public:
    virtual ~CalcHost() = default;
    // The stack, the state or a mode flag changed: repaint the stack display (which
    // writes CalcXText through CalcCellText) and mirror the flags into the toggle buttons.
    virtual void StackChanged() = 0;
    // Hex mode was switched: swap the hex-only and decimal-only buttons.
    virtual void HexModeChanged() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // The clipboard's plain text as Windows-1250 bytes, or nothing when it holds no text.
    virtual std::optional<std::string> ClipboardText() = 0;
};

enum TCalcState { csTyping = 0, csEntered = 1, csResult = 2 };

// Register numbers of CalcStack.
enum CalcRegister { regX = 0, regY, regZ, regA, regB, regC, regD, regE };
inline constexpr int kCalcRegisterCount = 8;

class Calculator {
  public:
    // Nothing is notified while host is null.
    explicit Calculator(CalcHost* host = nullptr);
    void SetHost(CalcHost* host) { host_ = host; }

    // Registers X, Y, Z, a, b, c, d, e; X is where entry writes and operations work.
    std::array<double, kCalcRegisterCount> CalcStack{};
    std::string CalcEntry;  // the number being typed, as typed
    std::string CalcXText;  // what the display last drew for X; Ctrl+C copies it
    TCalcState CalcState = csResult;

    // The down states of the page's toggle buttons CalcHex, CalcEng, CalcRad, CalcInvTrig.
    bool HexMode = false;
    bool EngDisplay = false;
    bool Radians = false;
    bool InverseTrig = false;
    // Row of the stack display the space key recalls: 0 (e) at the top to 7 (X).
    int SelectedRow = 7;
    // The regional decimal separator: the point key types it, entry and display use it.
    char DecimalSeparator = '.';

    // Stack operations; only those that say so notify.
    void CalcClear();
    void CalcLift();
    void CalcDrop();
    void CalcRollClick();                     // notifies
    void CalcRecall(int k);                   // notifies unless k is X
    void CalcMoveRegister(int from, int to);  // notifies
    void CalcHexClamp();

    // One 8-bit Windows-1250 character; false when rejected. May throw CalcFault, after
    // which the registers hold what they held before the faulting operation.
    bool CalcKey(char key);

    // Toggle handlers: the page sets the flag first, then calls these.
    void CalcHexClick();
    void CalcEngClick();

    // Function buttons. Each may throw CalcFault and then leaves its register unchanged.
    void CalcInvClick();
    void CalcSqrtClick();
    void CalcSqrClick();
    void CalcLogClick();
    void CalcAntiLogClick();
    void CalcLnClick();
    void CalcExpClick();
    void CalcSinClick();
    void CalcCosClick();
    void CalcTanClick();
    void CalcRPClick();
    void CalcPRClick();
    void CalcPiClick();
    void CalcFacClick();

    // Feeds the clipboard text to CalcKey up to the first rejected character.
    void CalcPaste();

    // The text the display shows for a register; for X this is the typed text while
    // typing, and it is recorded in CalcXText. The page calls it when it draws a cell.
    std::string CalcCellText(int reg);

    // Angle conversions by the radians flag, rounded to double.
    double CalcToRadians(double v) const;
    double CalcFromRadians(double r) const;

  private:
    void NotifyStackChanged();
    bool NumberEntry(char key);
    bool EngineKey(char key);
    void BinaryOperation(double result);
    // Runs fn; on success or on a fault, the registers are repainted afterwards.
    template <typename Fn>
    void Button(Fn fn);

    CalcHost* host_ = nullptr;
};

}  // namespace quimb
