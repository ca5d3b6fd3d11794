// The find window inside the program: how it is opened, what it moves on the day page,
// and what the main window's life and the properties do to it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "controls/simple_calendar.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "diary/ui/event_ops.h"
#include "notes/ui/find_form.h"
#include "settings/properties_form.h"
#include "settings/settings_store.h"
#include "shell/help_window.h"
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;

class FindWiringTest : public FormTest {
    Q_OBJECT

  public:
    FindWiringTest() : FormTest({"-NOTRAY"}) {}

  private:
    std::unique_ptr<TQuimbForm> Start() {
        auto form = Make(At(2025, 3, 12, 10, 0));
        form->SecondTimer();
        form->show();
        form->activateWindow();
        return form;
    }

    // Ctrl+F as the desktop sends it: the key with the control character.
    static void CtrlF(QWidget* target) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_F, QString(QChar(0x06)),
                            Qt::ControlModifier);
    }

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        WriteDiary({{SlotIndex(3, 11), {"000800Breakfast", "011730Plumber fixes the sink"}},
                    {SlotIndex(3, 14), {"010815Train"}}});
    }

    void CtrlFAndNadjiOpenItOnTheDayPageOnly() {
        auto form = Start();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TFindForm* find = form->MakeFindForm();
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        QVERIFY(!find->isVisible());
        QVERIFY(form->DayPage->DiaryFindButton->isEnabled());
        grid->setFocus();
        CtrlF(grid);
        QVERIFY(find->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(find));
        QCOMPARE(QApplication::focusWidget(), find->FindTarget);
        QTest::keyClick(find->FindTarget, Qt::Key_F1);
        QVERIFY(form->helpWindow());
        QCOMPARE(form->helpWindow()->Browser()->source().fragment(), QString("context10"));
        form->helpWindow()->hide();
        find->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(find));
        QTest::keyClick(find->FindTarget, Qt::Key_Escape);
        QVERIFY(!find->isVisible());

        form->DayPage->DiaryFindButton->click();
        QVERIFY(find->isVisible());
        find->hide();

        // The calculator page has no find.
        form->PageControl->setCurrentWidget(form->CalculatorPage);
        CtrlF(form->PageControl->currentWidget());
        QVERIFY(!find->isVisible());
    }

    void EnterShowsTheEntrysDayAndRowAndATypedRowIsFound() {
        auto form = Start();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TFindForm* find = form->MakeFindForm();
        TDayPage* page = form->DayPage;
        TCalendarGrid* grid = page->CalendarGrid;
        // Typed on today's page, not yet stored into the diary.
        grid->setFocus();
        grid->SelectCell(dcText, 1);
        QTest::keyClick(grid, 'B');
        QVERIFY(grid->EditorOpen());
        QTest::keyClicks(grid->indexWidget(grid->currentIndex()), "uy a SINK washer");

        page->DiaryFindButtonClick();
        QVERIFY(QTest::qWaitForWindowActive(find));
        QTest::keyClicks(find->FindTarget, "sink");
        const struct {
            int day, row;
            const char* text;
        } hits[] = {
            {11, 2, "Plumber fixes the sink"},  // from the 13th on, wrapped to the start
            {12, 1, "Buy a SINK washer"},       // the typed row, stored by the search
            {11, 2, "Plumber fixes the sink"},  // round again
        };
        for (const auto& hit : hits) {
            QTest::keyClick(find->FindTarget, Qt::Key_Return);
            QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, hit.day));
            QCOMPARE(grid->Row(), hit.row);
            QCOMPARE(grid->Col(), int(dcText));
            QCOMPARE(form->diary().GetEntry(grid->Row())->Text, std::string(hit.text));
            QCOMPARE(QApplication::focusWidget(), find->FindTarget);
            QCOMPARE(form->focusWidget(), grid);  // for when the user goes back
        }
        // Esc closes it; the grid has the main window's keyboard.
        form->PageControl->setFocus();
        QTest::keyClick(find->FindTarget, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        QCOMPARE(form->focusWidget(), grid);
    }

    void PropertiesGiveItsFontAndHidingClosesIt() {
        {
            SettingsBatch batch;
            WriteSettingInteger("FontSize", 14);
        }
        auto form = Start();
        TFindForm* find = form->MakeFindForm();
        QCOMPARE(find->FindTarget->font(), SettingsFont(form->Keeper->Settings()));
        form->DayPage->DiaryFindButtonClick();
        QVERIFY(QTest::qWaitForWindowActive(find));
        // On top while in use, whatever the properties say of the other windows.
        UserSettings notOnTop = form->Keeper->Settings();
        notOnTop.onTop = false;
        form->Keeper->Apply(notOnTop);
        QVERIFY(!(find->windowFlags() & Qt::WindowStaysOnTopHint));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        find->activateWindow();
        QTRY_VERIFY(find->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(find->isVisible());

        form->HideToTray();
        QVERIFY(!find->isVisible());
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<FindWiringTest>(argc, argv);
}
#include "find_wiring_test.moc"
