// The calculator page inside the main window: keys routed to it once, faults shown by
// the general error handler, help at its context, the stack cleared with the data.
#include <QClipboard>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "calculator/ui/calculator_grid.h"
#include "calculator/ui/calculator_page.h"
#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "shell/help_window.h"
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;

namespace {

// Closes every modal box as it appears and notes its title and text.
struct ErrorBoxes {
    QStringList seen;
    QTimer timer;
    ErrorBoxes() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + "|" + QString::fromLatin1(box->lMessage->Caption());
                box->close();
            }
        });
        timer.start();
    }
};

}  // namespace

class CalculatorWiringTest : public FormTest {
    Q_OBJECT

  public:
    CalculatorWiringTest() : FormTest({"-NOTRAY"}) {}

  private:
    std::unique_ptr<TQuimbForm> form_;

    // Keys go where the focus is, the window itself when no control has it.
    QWidget* Focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
    }
    void Type(const QString& text) { QTest::keyClicks(Focused(), text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, mods);
    }
    Calculator& Calc() { return form_->calculator(); }

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        form_ = Make(At(2025, 3, 12, 10, 0));
        form_->SecondTimer();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { form_.reset(); }

    void ThePageFillsTheThirdPage() {
        QCOMPARE(form_->CalcPage->parentWidget(), form_->CalculatorPage);
        QCOMPARE(form_->PageControl->tabText(2), QString("DIGITRON"));
        QCOMPARE(Calc().SelectedRow, 7);
        QVERIFY(!Calc().HexMode && !form_->CalcPage->CalcA->isEnabled());
        // A larger window gives the calculator more room, not a larger margin.
        form_->PageControl->setCurrentWidget(form_->CalculatorPage);
        const QSize before = form_->CalcPage->CalculatorGrid->size();
        form_->resize(form_->width() * 2, form_->height() * 2);
        QTRY_VERIFY(form_->CalcPage->CalculatorGrid->width() > before.width() * 3 / 2);
        QVERIFY(form_->CalcPage->CalculatorGrid->height() > before.height() * 3 / 2);
    }

    void KeysReachTheCalculatorOnceWhereverTheFocusIs() {
        Key(Qt::Key_Tab, Qt::ControlModifier);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form_->PageControl->currentWidget(), form_->CalculatorPage);
        Type("2");
        Key(Qt::Key_Return);
        Type("3*");
        QCOMPARE(Calc().CalcStack[regX], 6.0);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("6"));
        // The same on the page control's tabs and on the grid: each key counts once.
        form_->PageControl->tabBar()->setFocus();
        Type("12");
        QCOMPARE(Calc().CalcEntry, std::string("12"));
        form_->CalcPage->CalculatorGrid->setFocus();
        Type("34");
        QCOMPARE(Calc().CalcEntry, std::string("1234"));
        QGuiApplication::clipboard()->setText("+5+");
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Calc().CalcStack[regX], 1245.0);
        // The arrows still move the grid's selection.
        Key(Qt::Key_Up);
        QCOMPARE(Calc().SelectedRow, 6);

        // On the other pages the keys and the Alt keys of the pad are not the calculator's.
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form_->PageControl->currentWidget(), form_->CalendarPage);
        const auto before = Calc().CalcStack;
        Key(Qt::Key_Q, Qt::AltModifier);
        Key(Qt::Key_Plus);
        QCOMPARE(Calc().CalcStack, before);
    }

    void AFaultIsShownAndThePageGoesOn() {
        ErrorBoxes boxes;
        form_->PageControl->setCurrentWidget(form_->CalculatorPage);
        Type("1");
        Key(Qt::Key_Return);
        Type("0/");
        QTRY_COMPARE(boxes.seen, QStringList{"Quimb95|Floating point division by zero."});
        QCOMPARE(Calc().CalcStack[regX], 0.0);
        QCOMPARE(Calc().CalcStack[regY], 1.0);
        Type("+5*");
        QCOMPARE(Calc().CalcStack[regX], 5.0);

        // A function button's fault; the button works again afterwards.
        QTest::mouseClick(form_->CalcPage->CalcSqrt, Qt::LeftButton);
        Key(Qt::Key_S);
        QTest::mouseClick(form_->CalcPage->CalcSqrt, Qt::LeftButton);
        QTRY_COMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1], QString("Quimb95|Invalid floating point operation."));
        QCOMPARE(Calc().CalcStack[regX], -std::sqrt(5.0));
        Key(Qt::Key_S);
        QTest::mouseClick(form_->CalcPage->CalcSqr, Qt::LeftButton);
        QCOMPARE(Calc().CalcStack[regX], 5.0);

        // A paste stops at its fault.
        QGuiApplication::clipboard()->setText("0/7");
        Key(Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(boxes.seen.size(), 3);
        QCOMPARE(boxes.seen[2], QString("Quimb95|Floating point division by zero."));
        QCOMPARE(Calc().CalcStack[regX], 0.0);
        QCOMPARE(Calc().CalcStack[regY], 5.0);
    }

    void HelpOpensAtTheCalculator() {
        form_->PageControl->setCurrentWidget(form_->CalculatorPage);
        QTest::mouseClick(form_->CalcPage->CalculatorHelpButton, Qt::LeftButton);
        QVERIFY(form_->helpWindow() && form_->helpWindow()->isVisible());
        QCOMPARE(form_->helpWindow()->Browser()->source().fragment(), QString("context6"));
        form_->HelpClick();
        Key(Qt::Key_F1);
        QCOMPARE(form_->helpWindow()->Browser()->source().fragment(), QString("context6"));
    }

    void ReloadingTheDataClearsTheStack() {
        form_->PageControl->setCurrentWidget(form_->CalculatorPage);
        Type("42");
        Key(Qt::Key_Return);
        form_->FreeAllData();
        form_->LoadAllData();
        QCOMPARE(Calc().CalcStack, (std::array<double, 8>{}));
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0"));
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<CalculatorWiringTest>(argc, argv);
}

#include "calculator_wiring_test.moc"
