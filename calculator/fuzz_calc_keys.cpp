// Feeds random keys (every byte value) and random clicks to the calculator, as the page
// would: function buttons only outside hex mode, where the page enables them. Faults are
// caught as the general error handler catches them. Aborts when a register holds a value
// no operation may store (infinity, NaN) or, in hex mode, lies outside the hexadecimal
// range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculator/calc_fault.h"
#include "calculator/calculator.h"

namespace {

using quimb::Calculator;

class FuzzPage : public quimb::CalcHost {
  public:
    explicit FuzzPage(Calculator& calc) : calc_(calc) {}
    void StackChanged() override {
        for (int r = 0; r < quimb::kCalcRegisterCount; ++r) calc_.CalcCellText(r);
        if (calc_.HexMode && calc_.CalcState != quimb::csTyping && calc_.CalcXText.size() != 8)
            std::abort();
    }
    void HexModeChanged() override {}
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::optional<std::string> ClipboardText() override { return clipboard; }
    std::optional<std::string> clipboard;

  private:
    Calculator& calc_;
};

// Only keys clamp, but nothing else the page allows in hex mode can leave the range
// (the function buttons are disabled there), so the range is checked after every step.
void CheckRegisters(const Calculator& calc) {
    for (double v : calc.CalcStack) {
        if (!std::isfinite(v))
            std::abort();
        if (calc.HexMode && !(v >= -4294967296.0 && v <= 4294967295.0))
            std::abort();
    }
}

using Button = void (Calculator::*)();
constexpr Button kFunctionButtons[] = {
    &Calculator::CalcInvClick, &Calculator::CalcSqrtClick,    &Calculator::CalcSqrClick,
    &Calculator::CalcLogClick, &Calculator::CalcAntiLogClick, &Calculator::CalcLnClick,
    &Calculator::CalcExpClick, &Calculator::CalcSinClick,     &Calculator::CalcCosClick,
    &Calculator::CalcTanClick, &Calculator::CalcRPClick,      &Calculator::CalcPRClick,
    &Calculator::CalcPiClick,  &Calculator::CalcFacClick,
};
constexpr int kFunctionCount = int(sizeof kFunctionButtons / sizeof kFunctionButtons[0]);

}  // namespace

// Input: every byte is a key, except the escape byte 0xFF: the byte after it picks a click
// (0xFF again types the key 0xFF itself). Dense keys make long number entries likely.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Calculator calc;
    FuzzPage page(calc);
    calc.SetHost(&page);
    calc.CalcClear();

    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t byte = data[i++];
        try {
            if (byte != 0xFF || i == size || data[i] == 0xFF) {
                if (byte == 0xFF && i < size)
                    ++i;
                calc.CalcKey(static_cast<char>(byte));
            } else {
                const std::uint8_t click = data[i++];
                if (click < kFunctionCount) {
                    if (!calc.HexMode)
                        (calc.*kFunctionButtons[click])();
                } else {
                    const int action = (click - kFunctionCount) % 10;
                    const int arg = (click - kFunctionCount) / 10;  // 0 to 24
                    switch (action) {
                        case 0:
                            calc.CalcRollClick();
                            break;
                        case 1:
                            calc.CalcRecall(arg % 8);
                            break;
                        case 2:
                            calc.CalcMoveRegister(arg % 8, (arg / 8 + arg) % 8);
                            break;
                        case 3:
                            calc.HexMode = !calc.HexMode;
                            calc.CalcHexClick();
                            break;
                        case 4:
                            if (!calc.HexMode) {
                                calc.EngDisplay = !calc.EngDisplay;
                                calc.CalcEngClick();
                            }
                            break;
                        case 5:
                            if (!calc.HexMode)
                                calc.Radians = !calc.Radians;
                            break;
                        case 6:
                            if (!calc.HexMode)
                                calc.InverseTrig = !calc.InverseTrig;
                            break;
                        case 7: {
                            // Paste the next few bytes.
                            const std::size_t n = std::min<std::size_t>(arg, size - i);
                            page.clipboard =
                                std::string(reinterpret_cast<const char*>(data + i), n);
                            i += n;
                            calc.CalcPaste();
                            break;
                        }
                        case 8:
                            calc.DecimalSeparator = arg % 2 ? ',' : '.';
                            calc.SelectedRow = arg % 8;
                            break;
                        case 9:
                            calc.CalcClear();
                            break;
                    }
                }
            }
        } catch (const quimb::CalcFault&) {
            // Shown in a box by the application; the calculator goes on.
        }
        CheckRegisters(calc);
    }
    return 0;
}
