// calculator/ui/: the calculator's window: the stack display and the key pad.
//
// The calculator page, third page of the main window: the stack display on the left and
// the key pad with the function buttons on its right. Every key, typed or clicked, goes
// to the calculator's key engine; the function buttons call its handlers. The page is
// the engine's host: it repaints, swaps the hex buttons and reaches the clipboard.
#pragma once

#include <QRect>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/ui/calc_button.h"
#include "settings/user_settings.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPainter;

namespace quimb {

class TCalculatorGrid;

class TCalculatorPage : public QWidget, public CalcHost {
    Q_OBJECT
  public:
    // The page becomes the calculator's host for its lifetime. It puts the calculator into
    // its start state: the hex mode change once (decimal mode, the hex keys off), row 7
    // selected, the decimal separator of the user's locale.
    explicit TCalculatorPage(Calculator& calc, QWidget* parent = nullptr);
    ~TCalculatorPage() override;

    Calculator& calculator() const { return calc_; }

    // The designed size of the page; larger pages scale everything by width and height.
    static constexpr int DesignWidth = 385;
    static constexpr int DesignHeight = 246;

    // ---- Components -------------------------------------------------------------
    TCalculatorGrid* CalculatorGrid = nullptr;
    QMenu* pmCalculator = nullptr;
    QAction* CalcMenuRecall = nullptr;
    QAction* CalcMenuCopy = nullptr;
    QAction* CalcMenuPaste = nullptr;

    TCalcButton* CalcLog = nullptr;
    TCalcButton* CalcAntiLog = nullptr;
    TCalcButton* CalcLn = nullptr;
    TCalcButton* CalcExp = nullptr;
    TCalcButton* CalculatorHelpButton = nullptr;
    TCalcButton* CalcInvTrig = nullptr;
    TCalcButton* CalcSin = nullptr;
    TCalcButton* CalcCos = nullptr;
    TCalcButton* CalcTan = nullptr;
    TCalcButton* CalcPR = nullptr;
    TCalcButton* CalcRP = nullptr;
    TCalcButton* CalcRad = nullptr;
    TCalcButton* CalcInv = nullptr;
    TCalcButton* CalcSqrt = nullptr;
    TCalcButton* CalcSqr = nullptr;
    TCalcButton* CalcPi = nullptr;
    TCalcButton* CalcFac = nullptr;
    TCalcButton* CalcHex = nullptr;
    TCalcButton* CalcA = nullptr;
    TCalcButton* CalcB = nullptr;
    TCalcButton* CalcC = nullptr;
    TCalcButton* CalcD = nullptr;
    TCalcButton* CalcE = nullptr;
    TCalcButton* CalcF = nullptr;
    TCalcButton* CalcAnd = nullptr;
    TCalcButton* CalcOr = nullptr;
    TCalcButton* CalcXor = nullptr;
    TCalcButton* CalcNot = nullptr;
    TCalcButton* CalcLeft = nullptr;
    TCalcButton* CalcRight = nullptr;
    TCalcButton* CalcDigits[10] = {};  // Calc0 .. Calc9
    TCalcButton* CalcPoint = nullptr;
    TCalcButton* CalcSign = nullptr;
    TCalcButton* CalcEnter = nullptr;
    TCalcButton* CalcRoll = nullptr;
    TCalcButton* CalcKilo = nullptr;
    TCalcButton* CalcMega = nullptr;
    TCalcButton* CalcGiga = nullptr;
    TCalcButton* CalcTera = nullptr;
    TCalcButton* CalcMilli = nullptr;
    TCalcButton* CalcMicro = nullptr;
    TCalcButton* CalcNano = nullptr;
    TCalcButton* CalcPico = nullptr;
    TCalcButton* CalcEng = nullptr;
    TCalcButton* CalcRaise = nullptr;
    TCalcButton* CalcDiv = nullptr;
    TCalcButton* CalcMult = nullptr;
    TCalcButton* CalcMinus = nullptr;
    TCalcButton* CalcPlus = nullptr;

    // Every button with its place on the designed page.
    struct Placement {
        TCalcButton* button;
        QRect design;
    };
    const std::vector<Placement>& Buttons() const { return buttons_; }
    // Enabled only in hex mode, and only outside it, in the order they are switched.
    const std::vector<TCalcButton*>& HexButtons() const { return hexButtons_; }
    const std::vector<TCalcButton*>& DecimalButtons() const { return decimalButtons_; }
    // Width and height factors of the page against its design, and the one the fonts use.
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    double FontScale() const;

    // ---- Wiring from the main window -------------------------------------------
    void SetHelpHandler(std::function<void()> handler);
    // Takes the grid's colour "ColourCalculator".
    void ApplySettings(const UserSettings& settings);
    // A key while the page is shown, seen before the focused control: true when it was a
    // character for the calculator (then it goes no further). Ctrl+V pastes; Ctrl with a
    // letter is that letter's control character (Ctrl+C copies); the locale's decimal
    // separator types the point.
    bool FormKeyPress(const QKeyEvent* event);

    // ---- CalcHost ---------------------------------------------------------------
    void StackChanged() override;
    void HexModeChanged() override;
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override;

    // ---- Handlers ---------------------------------------------------------------
    void CalcClick(const TCalcButton* button);
    void CalcHexClick();
    void CalcEngClick();
    void HelpButtonClick();
    void CalculatorGridDrawCell(QPainter& painter, int col, int row, const QRect& rect);
    void CalculatorGridMouseDown(Qt::MouseButton button, int col, int row, QPoint globalPos);
    void CalculatorGridDblClick();
    void CalculatorGridRowMoved(int fromIndex, int toIndex);
    void CalcMenuCopyClick();
    void CalcMenuPasteClick();
    void OpenMenu(QPoint globalPos);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TCalcButton* AddButton(const char* name, QRect design, const TCalcButton::Face& face,
                           const char* hint);
    void BuildButtons();
    void BuildMenu();
    void Place();
    // Runs an action of the calculator. A fault it raises goes on to the application's
    // general error handler once the event that raised it is over, so that no widget is
    // left half way through its event.
    void Guarded(const std::function<void()>& action);
    void ShowToggles();

    Calculator& calc_;
    TCalculatorGrid* grid_ = nullptr;
    std::vector<Placement> buttons_;
    std::vector<TCalcButton*> hexButtons_;
    std::vector<TCalcButton*> decimalButtons_;
    std::function<void()> onHelp_;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
};

}  // namespace quimb
