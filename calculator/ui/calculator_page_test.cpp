// The calculator page through its real buttons, keys and mouse: what the grid draws,
// the clipboard, the hex mode's buttons, the layout and its scaling.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QtTest>
#include <memory>

#include "calculator/ui/calc_button.h"
#include "calculator/ui/calculator_grid.h"
#include "calculator/ui/calculator_page.h"

using namespace quimb;

namespace {

// A paint device that keeps every text drawn on it, with its font and place.
class TextRecorder : public QPaintDevice {
  public:
    // Items are kept in drawing order, so joining the texts of one cell reads as the cell does.
    // The place is mapped to widget coordinates before it is stored, which is what lets DrawnIn
    // compare it with a cell's rectangle.
    struct Item {
        QString text;
        QFont font;
        QPointF at;  // start of the baseline, in the widget's coordinates
    };
    // The size must be that of the widget to be rendered, since the metrics below report it as the
    // size of the device.
    explicit TextRecorder(QSize size) : size_(size) {}
    // QPaintDevice declares this const but wants a pointer that can be written through, which is
    // why engine_ is mutable.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Item>& Items() const { return engine_.items; }

  protected:
    // A fixed 96 dpi and a pixel ratio of 1 make logical and device units the same, so recorded
    // places and font sizes do not depend on the screen the test runs on.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // Qt expects the ratio times its own fixed scale here; returning the scale itself
                // therefore means a ratio of 1.
                return int(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

  private:
    class Engine : public QPaintEngine {
      public:
        // Claiming all features keeps QPainter from emulating any of them: text arrives as text
        // items and the transform is handed over through updateState.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only the transform matters to the recorder, because each text item brings its own font.
        // The state's transform is read only when its dirty flag is set; otherwise the last one
        // stays in force.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        // Shapes and pictures are dropped. The overrides still have to exist: drawPixmap is pure
        // virtual, and the base class's drawPolygon and drawPath are no use to an engine that
        // claims all features.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        // The painter gives the baseline's start in its current logical coordinates. Mapping it
        // through the transform puts texts drawn under different offsets into one coordinate
        // system.
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            items.push_back({item.text(), item.font(), transform.map(p)});
        }
        Type type() const override { return User; }
        QList<Item> items;
        QTransform transform;
    };
    QSize size_;
    mutable Engine engine_;
};

}  // namespace

// Drives one calculator and its page as a user would. Input goes in as key and mouse events on the
// grid and the buttons, or as triggered menu actions, and the outcome is read twice: from the
// calculator's own stack and state, and from the text the grid really draws. QtTest runs the
// private slots; init builds a new pair for each test and each data row, so nothing but the system
// clipboard could carry over, and init empties that. A slot ending in _data supplies the rows for
// the slot of the same name.
class CalculatorPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Calculator> calc_;
    // The page refers to the calculator, so it has to go first. Being declared after calc_, it is
    // also destroyed before it when the members are torn down.
    std::unique_ptr<TCalculatorPage> page_;
    // Belongs to the page and is set again by init; it is not valid between cleanup and the next
    // init.
    TCalculatorGrid* grid_ = nullptr;

    // What the grid draws now in a cell, as one text.
    QList<TextRecorder::Item> DrawnIn(int col, int row) {
        // The whole grid is rendered on the spot, so the result shows the state at this moment
        // without waiting for a paint event.
        TextRecorder recorder(grid_->size());
        grid_->render(&recorder);
        QList<TextRecorder::Item> found;
        const QRect cell = grid_->CellRect(col, row);
        // A text belongs to the cell in which its baseline starts, even if it ran on past the
        // cell's edge.
        for (const TextRecorder::Item& item : recorder.Items())
            if (cell.contains(item.at.toPoint()))
                found.push_back(item);
        return found;
    }
    QString Drawn(int col, int row) {
        // A cell may be drawn in several pieces, which are joined in drawing order. An empty
        // result means that the cell is blank.
        QString text;
        for (const TextRecorder::Item& item : DrawnIn(col, row)) text += item.text;
        return text;
    }
    // Rows count from the top and registers from X, so register i is in row 7 - i: X is row 7, Y
    // row 6, Z row 5 and e row 0.
    QString DrawnX() { return Drawn(1, 7); }

    void Type(const QString& keys) { QTest::keyClicks(grid_, keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(grid_, key, mods);
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    double X() const { return calc_->CalcStack[regX]; }
    double Y() const { return calc_->CalcStack[regY]; }
    QPoint CellCentre(int col, int row) const { return grid_->CellRect(col, row).center(); }
    // Sets the registers directly, X first; values left out are zero, so {3, 4} means X = 3, Y = 4
    // and {} clears the stack. The result state makes the next digit start a new number and push
    // the old X. Writing the array does not notify the page, so StackChanged is called by hand to
    // get a repaint.
    void SetStack(std::array<double, 8> values) {
        calc_->CalcStack = values;
        calc_->CalcState = csResult;
        page_->StackChanged();
    }

  private slots:
    // QtTest calls this before each test function and each of its data rows.
    void init() {
        calc_ = std::make_unique<Calculator>();
        page_ = std::make_unique<TCalculatorPage>(*calc_);
        // Must come after the page is built, because the page's constructor puts in the separator
        // of the user's locale. With the point fixed, typed and expected texts hold on any
        // machine.
        calc_->DecimalSeparator = '.';
        grid_ = page_->CalculatorGrid;
        // At the designed size both scale factors are 1; the tests that check font sizes rely on
        // it.
        page_->resize(TCalculatorPage::DesignWidth, TCalculatorPage::DesignHeight);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
        // Keys are sent to the grid, and the arrow keys and the screen reader's focus state need
        // it to be the focused control.
        grid_->setFocus();
        // The clipboard belongs to the system and outlives the page, so a copy made by an earlier
        // test would still be there.
        QGuiApplication::clipboard()->clear();
    }
    // The page goes before the calculator it refers to.
    void cleanup() {
        page_.reset();
        calc_.reset();
    }

    void StartsWithEightZerosLabelsInPlaceAndDecimalKeys() {
        // Listed from the top row down. The Y label has a letter outside ASCII, so it is read as
        // UTF-8.
        const QStringList labels = {"e", "d", "c", "b", "a", "Z", QString::fromUtf8("Y ø"), "X r"};
        for (int row = 0; row < 8; ++row) {
            QCOMPARE(Drawn(0, row), labels[row]);
            QCOMPARE(Drawn(1, row), QString("0"));
            // Taking the first item is possible because the label comparison above has already
            // shown that the cell is not empty.
            QVERIFY(DrawnIn(0, row).first().font.bold());
            // Only X is bold.
            QCOMPARE(DrawnIn(1, row).first().font.bold(), row == 7);
        }
        QCOMPARE(grid_->Row(), 7);
        QCOMPARE(calc_->CalcXText, std::string("0"));
        for (TCalcButton* b : page_->HexButtons())
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (TCalcButton* b : page_->DecimalButtons())
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        for (TCalcButton* t : {page_->CalcHex, page_->CalcEng, page_->CalcRad, page_->CalcInvTrig})
            QVERIFY(t->isCheckable() && !t->isChecked());
        // The sizes are given as std::size_t because QCOMPARE wants both sides to have one type.
        QCOMPARE(page_->HexButtons().size(), std::size_t(12));
        QCOMPARE(page_->DecimalButtons().size(), std::size_t(26));
        // The ten digit buttons and the 48 buttons with a pointer of their own. Since 12 and 26 of
        // them switch with the mode, 20 stay as they are in either mode.
        QCOMPARE(page_->Buttons().size(), std::size_t(58));
    }

    void TypedTextIsShownAsTypedThenFormatted() {
        Type("1.");
        // While a number is being typed the grid shows the text itself; formatting the value would
        // lose the trailing point.
        QCOMPARE(DrawnX(), QString("1."));
        QCOMPARE(calc_->CalcXText, std::string("1."));
        // The digits go on from "1.", making "1.50". Enter then formats the value, which drops the
        // last zero, and copies it to Y.
        Type("50");
        Key(Qt::Key_Return);
        QCOMPARE(DrawnX(), QString("1.5"));
        QCOMPARE(Drawn(1, 6), QString("1.5"));
        // A failed entry leaves X blank; the next digit starts again.
        Type("2.3.");
        // The second point makes the number unreadable, so the entry is given up as a whole and
        // not cut back to "2.3".
        QCOMPARE(DrawnX(), QString());
        QCOMPARE(calc_->CalcXText, std::string());
        Type("4");
        QCOMPARE(DrawnX(), QString("4"));
    }

    void ButtonsSendTheirKeys() {
        // 2 Enter 3, then each operator on a fresh copy of that stack.
        struct Case {
            // A pointer to member lets the table name the button without reaching into a page.
            TCalcButton* TCalculatorPage::*button;
            double x;
        };
        // With Y = 2 and X = 3: 2 - 3 = -1, 2 / 3, and 2 to the power 3 = 8, so swapped operands
        // would show. The sign and prefix keys work on X alone, and roll brings Y's 2 down to X.
        const Case cases[] = {
            {&TCalculatorPage::CalcPlus, 5},    {&TCalculatorPage::CalcMinus, -1},
            {&TCalculatorPage::CalcMult, 6},    {&TCalculatorPage::CalcDiv, 2.0 / 3},
            {&TCalculatorPage::CalcRaise, 8},   {&TCalculatorPage::CalcSign, -3},
            {&TCalculatorPage::CalcKilo, 3000}, {&TCalculatorPage::CalcMicro, 3e-6},
            {&TCalculatorPage::CalcRoll, 2},
        };
        for (const Case& c : cases) {
            // Clears the registers but not the engineering display, which the prefix keys switch
            // on. That does no harm here, since the check reads the number and not the drawn text.
            SetStack({});
            Click(page_->CalcDigits[2]);
            Click(page_->CalcEnter);
            Click(page_->CalcDigits[3]);
            // The page is dereferenced first because unique_ptr has no ->* operator.
            Click((*page_).*c.button);
            QCOMPARE(X(), c.x);
        }
        // Every digit and the point, in order.
        SetStack({});
        // Counting down from 9 keeps the zero away from the front, where it could vanish
        // unnoticed.
        for (int d = 9; d >= 0; --d) Click(page_->CalcDigits[d]);
        Click(page_->CalcPoint);
        Click(page_->CalcDigits[5]);
        QCOMPARE(DrawnX(), QString("9876543210.5"));
        // The prefix keys turned the engineering display on, and its toggle shows it.
        Click(page_->CalcKilo);
        // 9876543210.5 times 1000 is 9.8765432105e12, which the engineering display writes with T.
        QVERIFY(page_->CalcEng->isChecked());
        QCOMPARE(DrawnX(), QString("9.8765432105T"));
        Click(page_->CalcEng);
        QVERIFY(!calc_->EngDisplay);
        QCOMPARE(DrawnX(), QString("9876543210500"));
    }

    void FunctionButtonsAndTheirToggles() {
        // The page starts in degrees, so the sine of 30 is 0.5 and the inverse sine leads back to
        // 30.
        Type("30");
        Click(page_->CalcSin);
        QCOMPARE(DrawnX(), QString("0.5"));
        Click(page_->CalcInvTrig);
        QVERIFY(calc_->InverseTrig);
        Click(page_->CalcSin);
        QCOMPARE(DrawnX(), QString("30"));
        // The function released the inverse toggle; the button shows it.
        QVERIFY(!page_->CalcInvTrig->isChecked());
        Click(page_->CalcRad);
        QVERIFY(calc_->Radians && page_->CalcRad->isChecked());
        // The inverse tangent of 1 in radians is a quarter of pi, drawn with 15 significant
        // digits.
        Type("1");
        Click(page_->CalcInvTrig);
        Click(page_->CalcTan);
        QCOMPARE(DrawnX(), QString("0.785398163397448"));
        Click(page_->CalcPi);
        QCOMPARE(X(), 3.141592653589793);
        Click(page_->CalcFac);  // 3! = 6
        // 6 squared is 36, its root is 6 again, and 1/6 is drawn rounded to 15 places.
        Click(page_->CalcSqr);
        Click(page_->CalcSqrt);
        Click(page_->CalcInv);
        QCOMPARE(DrawnX(), QString("0.166666666666667"));
        // The logarithm of 100 is 2 and 10 to the power 2 is 100 again; the natural pair below has
        // to return to the same value.
        Type("100");
        Click(page_->CalcLog);
        QCOMPARE(X(), 2.0);
        Click(page_->CalcAntiLog);
        QCOMPARE(DrawnX(), QString("100"));
        Click(page_->CalcLn);
        Click(page_->CalcExp);
        QCOMPARE(DrawnX(), QString("100"));
        // X = 3 and Y = 4 give the radius 5 in X. The way back yields 3 only if the angle was left
        // in the stack as well.
        SetStack({3, 4});
        Click(page_->CalcRP);
        QCOMPARE(X(), 5.0);
        Click(page_->CalcPR);
        QCOMPARE(DrawnX(), QString("3"));
    }

    void AltWithALetterClicksAFunctionButton() {
        // Keys with Alt act as shortcuts, which Qt delivers only within the active window.
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
        Type("4");
        Key(Qt::Key_Q, Qt::AltModifier);  // square root
        // The result is polled for, since the click may come a little later than the key.
        QTRY_COMPARE(X(), 2.0);
        // Not a character: "q" reached nothing else, and X was not typed over.
        QCOMPARE(calc_->CalcState, csResult);
        Click(page_->CalcHex);
        // In hex mode the button is off, and so is its key.
        Key(Qt::Key_Q, Qt::AltModifier);
        // The pause gives a click that should not happen the time to happen; without it the next
        // check could pass too early.
        QTest::qWait(200);
        QCOMPARE(X(), 2.0);
    }

    void KeysOfThePage_data() {
        // Each row starts on a new page with an empty stack; x and y are the texts drawn for X and
        // Y at the end.
        QTest::addColumn<QString>("keys");  // typed text; {Enter} {BS} {Esc} {Up} as keys
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // 2 times 3 is 6, and 6 - 4 is 2.
        QTest::newRow("enter and operators") << "2{Enter}3*4-"
                                             << "2"
                                             << "0";
        QTest::newRow("keypad enter, divide") << "8{KpEnter}2/"
                                              << "4"
                                              << "0";
        QTest::newRow("power") << "2{Enter}10^"
                               << "1024"
                               << "0";
        QTest::newRow("x key multiplies") << "6{Enter}7x"
                                          << "42"
                                          << "0";
        // Two backspaces cut 123 down to 1, and the 4 is added to what is left.
        QTest::newRow("backspace") << "123{BS}{BS}4"
                                   << "14"
                                   << "0";
        // Esc neither ends nor clears the entry, so the 3 joins the 12.
        QTest::newRow("esc is no key") << "12{Esc}3"
                                       << "123"
                                       << "0";
        // The prefix key switches the engineering display on, so Y too is drawn with its prefix
        // and not as 4700.
        QTest::newRow("prefix letters") << "4.7k{Enter}2M"
                                        << "2M"
                                        << "4.7k";
        // Case matters: small m is milli while the capital M above is mega. The u key is drawn as
        // µ.
        QTest::newRow("small m and u") << "5m{Enter}3u"
                                       << "3µ"
                                       << "5m";
        QTest::newRow("sign") << "5s"
                              << "-5"
                              << "0";
        // The entries leave X = 3, Y = 2, Z = 1. Two steps up from X select Z, and the space
        // brings its 1 to X and moves the 3 to Y.
        QTest::newRow("space recalls the selected row") << "1{Enter}2{Enter}3{Up}{Up} "
                                                        << "1"
                                                        << "3";
        // 1100 and 1010 in binary have only 1000 in common, which is 8. The key works in decimal
        // mode although the hex mode's buttons are off there.
        QTest::newRow("bit keys in decimal mode") << "12{Enter}10&"
                                                  << "8"
                                                  << "0";
        // The h key switches to hex mode, after which f is a digit. Formatting after Enter gives
        // capitals and fills up to eight digits.
        QTest::newRow("hex key") << "h1f{Enter}"
                                 << "0000001F"
                                 << "0000001F";
    }
    void KeysOfThePage() {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        // Splits the row into single characters and names in braces. Each opening brace needs its
        // closing one, because the loop goes on from there.
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i] != '{') {
                Type(keys.mid(i, 1));
                continue;
            }
            const int end = keys.indexOf('}', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            // Puts the index on the closing brace, so that the loop's own step moves past it.
            i = end;
            if (name == "Enter")
                Key(Qt::Key_Return);
            else if (name == "KpEnter")
                Key(Qt::Key_Enter, Qt::KeypadModifier);
            else if (name == "BS")
                Key(Qt::Key_Backspace);
            else if (name == "Esc")
                Key(Qt::Key_Escape);
            else if (name == "Up")
                Key(Qt::Key_Up);
        }
        QCOMPARE(DrawnX(), x);
        QCOMPARE(Drawn(1, 6), y);
    }

    void TheLocaleSeparatorTypesThePoint() {
        // Replaces the point set by init; the page is not rebuilt, so the calculator has to look
        // the separator up as it goes.
        calc_->DecimalSeparator = ',';
        Type("1,5");
        QCOMPARE(DrawnX(), QString("1,5"));
        Type(".");  // the point key types the separator too: a second one fails
        // After the failed entry X is zero as a number, although the grid leaves the cell blank.
        QCOMPARE(X(), 0.0);
        Type("2,5");
        Key(Qt::Key_Return);
        QCOMPARE(X(), 2.5);
        QCOMPARE(DrawnX(), QString("2,5"));
        // Copied and pasted back, the comma is the separator again.
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2,5"));
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(X(), 2.5);
        // The pasted number pushed the old X up, so both registers hold 2.5.
        QCOMPARE(Y(), 2.5);
    }

    void CopyTakesWhatXShows() {
        Type("4700");
        Key(Qt::Key_C, Qt::ControlModifier);
        // Before Enter the copy holds the typed digits; after the toggle below it holds the
        // prefixed form. The clipboard follows the display and not the bare value.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("4700"));
        Click(page_->CalcEng);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("4.7k"));
        // Pasted back the k key scales, leaving the engineering display on.
        Click(page_->CalcEng);
        // The display is switched off first, so that finding it on after the paste can only come
        // from the pasted k.
        QVERIFY(!calc_->EngDisplay);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(X(), 4700.0);
        QCOMPARE(Y(), 4700.0);
        QVERIFY(calc_->EngDisplay && page_->CalcEng->isChecked());
        // The menu's items do the same.
        Click(page_->CalcHex);
        page_->CalcMenuCopy->trigger();
        // 4700 is 4096 + 2 * 256 + 5 * 16 + 12, in hex 125C.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0000125C"));
        // An empty clipboard pastes nothing.
        QGuiApplication::clipboard()->clear();
        // A copy of the array, so that it keeps the old values whatever the paste does.
        const auto before = calc_->CalcStack;
        page_->CalcMenuPaste->trigger();
        QCOMPARE(calc_->CalcStack, before);
    }

    void PasteFeedsTheKeysUpToTheFirstRejectedOne_data() {
        QTest::addColumn<QString>("text");
        // For the first row, 12 is pushed onto 5 and 1, the plus makes 12 + 5 = 17 with 1 above
        // it, and the 3 pushes once more: 3, 17, 1.
        QTest::addColumn<std::vector<double>>("stack");  // X, Y, Z after the paste
        // Before each paste: X = 5, Y = 1.
        QTest::newRow("12+3") << "12+3" << std::vector<double>{3, 17, 1};
        // The 7 is pushed and the CR doubles it, leaving 7, 7, 5. The LF is no key, so the 8 after
        // it is not fed.
        QTest::newRow("CR is Enter, LF ends") << "7\r\n8" << std::vector<double>{7, 7, 5};
        // The comma is refused while the separator is the point. The 1 before it stays entered and
        // the 5 after it is not fed.
        QTest::newRow("comma with a point separator") << "1,5" << std::vector<double>{1, 5, 1};
        // Row 6 is selected, so Y's 1 goes to X and the old 5 to Y; Z was zero and remains so.
        QTest::newRow("space recalls Y") << " " << std::vector<double>{1, 5, 0};
        QTest::newRow("unknown character ends") << "9?9" << std::vector<double>{9, 5, 1};
    }
    void PasteFeedsTheKeysUpToTheFirstRejectedOne() {
        QFETCH(QString, text);
        QFETCH(std::vector<double>, stack);
        SetStack({5, 1});
        // Moves the selection off X, so that the pasted space has another register to recall.
        grid_->SelectRow(6);
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
        // The extra parentheses keep the macro from splitting its arguments at the commas within
        // the braces.
        QCOMPARE((std::vector<double>{X(), Y(), calc_->CalcStack[regZ]}), stack);
        // The paste ends in the result state: the next digit pushes.
        QCOMPARE(calc_->CalcState, csResult);
    }

    void MouseSelectsRecallsAndMovesRows() {
        SetStack({1, 2, 3, 4, 5, 6, 7, 8});
        // Double click on Z: Z's value comes to X, the old X and Y move up.
        QTest::mouseDClick(grid_, Qt::LeftButton, {}, CellCentre(1, 5));
        QCOMPARE(calc_->CalcStack, (std::array<double, 8>{3, 1, 2, 4, 5, 6, 7, 8}));
        QCOMPARE(grid_->Row(), 5);
        // Double click on X changes nothing.
        QTest::mouseDClick(grid_, Qt::LeftButton, {}, CellCentre(0, 7));
        // The click on X still moves the selection to X, although the stack stays as it was.
        QCOMPARE(grid_->Row(), 7);
        QCOMPARE(calc_->CalcStack, (std::array<double, 8>{3, 1, 2, 4, 5, 6, 7, 8}));

        // X dragged by its label to the top: its value goes to e, the rest move down.
        QTest::mousePress(grid_, Qt::LeftButton, {}, CellCentre(0, 7));
        // The drag passes through a row on its way, as a real one does, before it reaches the top.
        QTest::mouseMove(grid_, CellCentre(0, 3));
        QTest::mouseMove(grid_, CellCentre(0, 0));
        QCOMPARE(grid_->DragRow(), 7);
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, CellCentre(0, 0));
        // Before the drag the stack read 3, 1, 2, 4 and so on from X. The 3 goes to the far end
        // and the others close up by one.
        QCOMPARE(calc_->CalcStack, (std::array<double, 8>{1, 2, 4, 5, 6, 7, 8, 3}));
        QCOMPARE(Drawn(0, 0), QString("e"));  // labels stay
        QCOMPARE(Drawn(1, 0), QString("3"));
        QCOMPARE(grid_->Row(), 0);  // the selection went with the row
        QCOMPARE(grid_->DragRow(), -1);

        // A press on a value cell drags nothing.
        QTest::mousePress(grid_, Qt::LeftButton, {}, CellCentre(1, 7));
        QTest::mouseMove(grid_, CellCentre(1, 2));
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, CellCentre(1, 2));
        QCOMPARE(calc_->CalcStack, (std::array<double, 8>{1, 2, 4, 5, 6, 7, 8, 3}));
        // The press alone moved the selection from row 0 to row 7; moving over row 2 with the
        // button down did not take it along.
        QCOMPARE(grid_->Row(), 7);

        // The arrow keys move the selection within the eight rows.
        Key(Qt::Key_Down);
        // At either end the selection stops and does not wrap around.
        QCOMPARE(grid_->Row(), 7);
        Key(Qt::Key_Up);
        Key(Qt::Key_Up);
        QCOMPARE(grid_->Row(), 5);
        Key(Qt::Key_Home);
        QCOMPARE(grid_->Row(), 0);
        Key(Qt::Key_Up);
        QCOMPARE(grid_->Row(), 0);
        Key(Qt::Key_End);
        QCOMPARE(grid_->Row(), 7);
    }

    void RightButtonOpensTheMenuOnItsRow() {
        SetStack({1, 2, 3});
        QCOMPARE(page_->pmCalculator->defaultAction(), page_->CalcMenuRecall);
        // The empty text stands for the separator between recalling and the two clipboard items.
        const QStringList items = {"PONOVI POZIV", "", "KOPIRAJ X", "NALEPI X"};
        QCOMPARE(page_->pmCalculator->actions().size(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(page_->pmCalculator->actions()[i]->text(), items[i]);
        QVERIFY(page_->pmCalculator->actions()[1]->isSeparator());

        QTest::mouseClick(grid_, Qt::RightButton, {}, CellCentre(1, 6));
        // The menu may open after the click has been handled, so its appearance is polled for.
        QTRY_VERIFY(page_->pmCalculator->isVisible());
        QCOMPARE(grid_->Row(), 6);
        // Closes the popup, which would otherwise keep taking the mouse and the keys. Recall works
        // on the row that the right click selected.
        page_->pmCalculator->close();
        page_->CalcMenuRecall->trigger();
        QCOMPARE(X(), 2.0);
        QCOMPARE(Y(), 1.0);
    }

    void HexModeSwapsTheButtons() {
        // One value for each conversion rule: 3.75 loses its fraction, -1 becomes 32 one bits, and
        // 5000000000, which does not fit in 32 bits, shows as zero and not as its lower bits.
        SetStack({3.75, -1, 5000000000.0});
        Click(page_->CalcHex);
        QVERIFY(calc_->HexMode);
        for (TCalcButton* b : page_->HexButtons())
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        for (TCalcButton* b : page_->DecimalButtons())
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(DrawnX(), QString("00000003"));
        QCOMPARE(Drawn(1, 6), QString("FFFFFFFF"));
        QCOMPARE(Drawn(1, 5), QString("00000000"));
        Click(page_->CalcA);
        Click(page_->CalcF);
        Type("e");
        // Typed text keeps the case of its keys, buttons and keyboard mixed; Enter turns it into
        // eight capital digits.
        QCOMPARE(DrawnX(), QString("AFe"));
        Click(page_->CalcEnter);
        QCOMPARE(DrawnX(), QString("00000AFE"));
        Click(page_->CalcNot);
        QCOMPARE(DrawnX(), QString("FFFFF501"));
        // The two shifts leave the lowest three bits at 001, so the mask 7 below gives 1. After
        // that 1 or 6 is 7, and 7 xor 3 is 4.
        Click(page_->CalcLeft);
        Click(page_->CalcRight);
        Click(page_->CalcDigits[7]);
        Click(page_->CalcAnd);
        QCOMPARE(DrawnX(), QString("00000001"));
        Click(page_->CalcDigits[6]);
        Click(page_->CalcOr);
        Click(page_->CalcDigits[3]);
        Click(page_->CalcXor);
        QCOMPARE(DrawnX(), QString("00000004"));
        // The H key leaves hex mode and the toggle follows.
        Type("H");
        QVERIFY(!page_->CalcHex->isChecked());
        QVERIFY(page_->CalcSin->isEnabled() && !page_->CalcA->isEnabled());
    }

    void CaptionsHintsAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("spoken");  // the name a screen reader says
        // Names the data row after the button, so that a failure tells which button it was. The
        // texts are read as UTF-8 because captions, hints and spoken names may hold signs outside
        // ASCII.
        const auto row = [](const char* name, const char* caption, const char* hint, int px,
                            bool bold, bool italic, int tag, const char* spoken) {
            QTest::newRow(name) << QString(name) << QString::fromUtf8(caption)
                                << QString::fromUtf8(hint) << px << bold << italic << tag
                                << QString::fromUtf8(spoken);
        };
        // The tag is the character that the button sends as a key; the function buttons here,
        // which call a handler of the page, have 0.
        row("Calc7", "7", "", 19, true, false, '7', "7");
        row("CalcPoint", ".", "", 19, true, false, '.', "point");
        row("CalcSign", "±", "NEGATIVNOST", 19, true, false, 'S', "change sign");
        row("CalcMult", "×", "Y * X", 16, true, false, '*', "multiply");
        row("CalcDiv", "÷", "Y / X", 16, true, false, '/', "divide");
        row("CalcSqrt", "√", "KVADRATNI KOREN (x)", 16, true, false, 0, "square root");
        row("CalcSqr", "x²", "KVADRAT (x)", 16, true, false, 0, "x squared");
        row("CalcPi", "π", "Pi LUDOLFOV BROJ", 21, true, false, 0, "pi");
        // The tag 13 is the carriage return, the same character that counts as Enter in a paste.
        row("CalcEnter", "UNOS", "PRITISNUTI (IZMEDJU BROJEVA)", 13, true, false, 13, "enter");
        row("CalcHex", "Hex", "HEKSA-DECIMALNI MOD", 15, true, true, 0, "hexadecimal");
        row("CalcEng", "Eng", "INZENJERSKA OZNAKA", 11, false, true, 0, "engineering");
        row("CalcRad", "R", "RADIANI", 11, false, true, 0, "radians");
        row("CalcInvTrig", "inv", "INVERZNA TRIG.FUNKCIJA", 11, false, true, 0, "inverse trigonometric");
        row("CalcC", "C", "", 11, true, false, 'C', "C");
        row("CalcAnd", "&", "KOMANDA (I) (AND)", 11, false, false, '&', "and");
        // The caption is ^ but the tag is a backslash, since ^ is already the key of the power
        // button.
        row("CalcXor", "^", "KOMANDA Exclusive(ILI)OR", 11, false, false, '\\', "exclusive or");
        row("CalcMicro", "µ", "micro", 11, false, false, 'u', "micro");
        row("CalcRP", "r,ø", "Rectangular (x,y) to Polar (r,ø) co-ordinates", 11, false, false, 0, "rectangular to polar");
        // For powers the caption holds only the base, here and in the two rows below; the spoken
        // name tells the whole function.
        row("CalcRaise", "y", "Raise Y to power X", 13, true, false, '^', "y to the power x");
        row("CalcAntiLog", "10", "ANTILOGARITAM(x)", 11, true, false, 0, "ten to the power x");
        row("CalcExp", "e", "PRIRODNI ANTILOGARITAM (x)", 11, true, false, 0, "e to the power x");
        row("CalculatorHelpButton", "?", "POMOC  (F1)", 11, false, false, 0, "help");
    }
    void CaptionsHintsAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, tag);
        QFETCH(QString, spoken);
        // The buttons are looked up by object name, so the names in the rows must match those
        // given when the page is built.
        auto* b = page_->findChild<TCalcButton*>(name);
        QVERIFY(b);
        QCOMPARE(b->face().caption, caption);
        QCOMPARE(b->toolTip(), hint);
        // Qt keeps and deletes this interface itself; the test must not delete it.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(access->text(QAccessible::Name), spoken);
        QCOMPARE(access->text(QAccessible::Description), hint);
        QCOMPARE(int(b->Tag), tag);
        // At the designed size the fonts are as designed, in a font that has the signs.
        const QFont font = b->CaptionFont();
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        const QFontMetricsF metrics(font);
        // Whole code points are tested, so that a sign is not looked up in halves. A missing sign
        // would be drawn from another font or as a box.
        for (const char32_t c : caption.toUcs4()) QVERIFY(metrics.inFontUcs4(c));
    }

    // To a screen reader the stack is a list of the eight registers, X first, named by
    // register and shown text, with the mode as its description. (That changes are told
    // is seen by the whole-program test: without a screen reader's bridge Qt sends none.)
    void ScreenReadersReadTheRegistersAndTheMode() {
        // The focused state below is reported only when the window is active and the grid has the
        // focus.
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
        grid_->setFocus();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid_);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("DIGITRON"));
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("normal mode"));
        QCOMPARE(list->childCount(), 8);
        SetStack({1, 2, 3, 4, 5, 6, 7, 8});
        // The list runs against the rows: child 0 is X in row 7 and child 7 is e in row 0. The
        // eight different values would show a mix-up in the order.
        const QStringList names = {"X: 1", "Y: 2", "Z: 3", "a: 4", "b: 5", "c: 6", "d: 7", "e: 8"};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(list->child(i)->text(QAccessible::Name), names[i]);
            QCOMPARE(list->indexOfChild(list->child(i)), i);
            QCOMPARE(list->child(i)->parent(), list);
        }
        // The selected row is X's, and with the grid focused it is the focus.
        QVERIFY(list->child(0)->state().selected && list->child(0)->state().focused);
        QCOMPARE(list->focusChild(), list->child(0));
        // childAt takes screen coordinates, so the cell's centre is mapped from the grid first.
        QCOMPARE(list->childAt(grid_->mapToGlobal(CellCentre(1, 0)).x(),
                               grid_->mapToGlobal(CellCentre(1, 0)).y()),
                 list->child(7));
        Key(Qt::Key_Up);
        QVERIFY(list->child(1)->state().focused && !list->child(0)->state().selected);

        Type("12345");
        // The name follows the text while it is being typed, before Enter.
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("X: 12345"));
        // A screen reader's toggle works the mode as a click does (not only the button).
        QAccessibleInterface* hex = QAccessible::queryAccessibleInterface(page_->CalcHex);
        QVERIFY(hex->actionInterface());
        QCOMPARE(hex->actionInterface()->actionNames().value(0),
                 QAccessibleActionInterface::toggleAction());
        hex->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(calc_->HexMode && hex->state().checked);
        // 12345 is 3 * 4096 + 3 * 16 + 9, in hex 3039.
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("X: 00003039"));
        // Leaves hex mode first, so that the engineering mode is described by itself.
        Click(page_->CalcHex);
        Click(page_->CalcEng);
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("engineering mode"));
        Click(page_->CalcEng);
        Click(page_->CalcHex);
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("hexadecimal mode"));
    }

    void ThePageScalesWithItsSize() {
        // A failed QCOMPARE returns from this lambda only. The failure is recorded, but the calls
        // that follow still run.
        const auto check = [this](double sx, double sy) {
            page_->resize(int(TCalculatorPage::DesignWidth * sx),
                          int(TCalculatorPage::DesignHeight * sy));
            // Each edge and length is cut to a whole number by itself, as the page must do it. At
            // factors 3 and 2 the grid's 209 by 237 become 627 by 474.
            QCOMPARE(grid_->geometry(),
                     QRect(int(4 * sx), int(4 * sy), int(209 * sx), int(237 * sy)));
            for (const TCalculatorPage::Placement& p : page_->Buttons()) {
                const QRect d = p.design;
                const QRect want(int(d.x() * sx), int(d.y() * sy), int(d.width() * sx),
                                 int(d.height() * sy));
                QCOMPARE(p.button->geometry(), want);
                // Fonts take the smaller factor, so that captions do not outgrow their buttons: at
                // 3 by 2 a 19 pixel caption becomes 38 and not 57.
                QCOMPARE(p.button->CaptionFont().pixelSize(),
                         int(p.button->face().pixelSize * std::min(sx, sy)));
            }
            QCOMPARE(grid_->Scale(), std::min(sx, sy));
        };
        check(1, 1);
        check(2, 2);
        check(3, 2);  // wider than high: the pad widens, the fonts follow the height

        // At the designed size no two buttons overlap and all lie right of the grid.
        page_->resize(TCalculatorPage::DesignWidth, TCalculatorPage::DesignHeight);
        const auto& all = page_->Buttons();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // 213 is the grid's right edge on the design, 4 + 209.
            QVERIFY(all[i].design.left() > 213);
            QVERIFY(page_->rect().contains(all[i].button->geometry()));
            // Starting at i + 1 compares each pair once and no button with itself, 1653 pairs for
            // 58 buttons.
            for (std::size_t j = i + 1; j < all.size(); ++j)
                QVERIFY2(
                    !all[i].design.intersects(all[j].design),
                    qPrintable(all[i].button->objectName() + " " + all[j].button->objectName()));
        }
        // Long numbers shrink to fit their cell instead of being cut off.
        SetStack({-1.2345678901234567e-300});
        const QList<TextRecorder::Item> items = DrawnIn(1, 7);
        // The number must be drawn in one piece, or the width measured below would cover only a
        // part of it.
        QCOMPARE(items.size(), 1);
        QVERIFY(QFontMetricsF(items[0].font).horizontalAdvance(items[0].text) <=
                grid_->CellRect(1, 7).width());
    }

    // Enter's caption is a word of the language shown: a longer one shrinks so that it
    // and the triangle beside it stay inside the key; "UNOS" keeps its size.
    void EntersCaptionAndTriangleFitTheKey() {
        for (const char* word : {"UNOS", "ENTER", "EINGABE"}) {
            for (const double scale : {1.0, 2.0}) {
                // The key is built by hand without a page, so the caption can be changed freely;
                // the scale and the size, which belong together, are both set here.
                TCalcButton::Face face;
                face.caption = QString::fromLatin1(word);
                face.pixelSize = 13;
                face.bold = true;
                face.picture = TCalcButton::Picture::EnterArrow;
                TCalcButton key(nullptr, "CalcEnter", face);
                key.SetScale(scale);
                key.resize(int(57 * scale), int(22 * scale));
                TextRecorder recorder(key.size());
                key.render(&recorder);
                // Only the word is recorded, because the triangle is a shape and the recorder
                // drops shapes. Its room is therefore added by calculation.
                QCOMPARE(recorder.Items().size(), 1);
                const TextRecorder::Item& drawn = recorder.Items()[0];
                const qreal px = drawn.font.pixelSize();
                // The end of the word plus 0.55 * 1.5 of the font size; at 13 pixels that is about
                // 10.7 more. It uses the size really drawn, so a shrunken word has a smaller
                // triangle too.
                const qreal right = drawn.at.x() +
                                    QFontMetricsF(drawn.font).horizontalAdvance(drawn.text) +
                                    px * 0.55 * 1.5;  // the gap and the triangle
                // A margin of 1.5 pixels is kept at both ends; for the key 57 wide, everything
                // must end by 55.5.
                QVERIFY2(drawn.at.x() >= 1.5 && right <= key.width() - 1.5,
                         qPrintable(QStringLiteral("%1 at %2: %3 to %4 of %5")
                                        .arg(word).arg(scale).arg(drawn.at.x()).arg(right)
                                        .arg(key.width())));
                if (QByteArray(word) == "UNOS")
                    QCOMPARE(px, std::lround(13 * scale));
            }
        }
    }

    void TheGridTakesTheCalculatorColour() {
        const auto colourAt = [this](int col, int row) {
            // The corner pixel of a cell is background, well away from the text in it.
            return grid_->grab().toImage().pixelColor(grid_->CellRect(col, row).topLeft());
        };
        // Before any settings are applied the value cells have the palette's ordinary base colour.
        QCOMPARE(colourAt(1, 3), grid_->palette().color(QPalette::Base));
        UserSettings settings;
        settings.colourCalculator = 0x0000FF;  // red, as 0x00BBGGRR
        page_->ApplySettings(settings);
        QCOMPARE(colourAt(1, 3), QColor(Qt::red));
        // The label column keeps the button face; the selected row its highlight.
        QCOMPARE(colourAt(0, 3), grid_->palette().color(QPalette::Button));
        // Row 7 is the selected one at the start, so the highlight must win over the new colour
        // there.
        QCOMPARE(colourAt(1, 7), grid_->palette().color(QPalette::Highlight));
    }

    void HelpButtonCallsTheHandlerOnceGiven() {
        QVERIFY(!page_->CalculatorHelpButton->isEnabled());
        int asked = 0;
        // The handler refers to a local variable while the page lives on until cleanup, so nothing
        // may click the button once this function has returned.
        page_->SetHelpHandler([&] { ++asked; });
        Click(page_->CalculatorHelpButton);
        QCOMPARE(asked, 1);
    }
};

// The application object must exist before any widget does, and is destroyed after the test
// object. The exit code is the number of failed tests, so zero means success.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CalculatorPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "calculator_page_test.moc"
