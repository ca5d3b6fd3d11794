// The schedule window inside the program: how it is opened, where go-to leads, what the
// main window's life does to it.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "controls/simple_calendar.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "diary/ui/event_ops.h"
#include "diary/ui/schedule_form.h"
#include "settings/properties_form.h"
#include "settings/settings_store.h"
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;

class ScheduleWiringTest : public FormTest {
    Q_OBJECT

  public:
    ScheduleWiringTest() : FormTest({"-NOTRAY"}) {}

  private:
    // Today 12 March 2025, 10:00: an alarm of yesterday (overdue), one of this evening and
    // one of tomorrow.
    std::unique_ptr<TQuimbForm> Start() {
        auto form = Make(At(2025, 3, 12, 10, 0));
        form->SecondTimer();  // the first tick gives the diary's clock today's month
        form->show();
        form->activateWindow();
        return form;
    }

    static QStringList Listed(const TScheduleForm* schedule) {
        QStringList out;
        for (int n = 1; n <= schedule->List().Count(); ++n)
            out << QString::fromStdString(schedule->ElementAt(n).Text);
        return out;
    }

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        WriteDiary({{SlotIndex(3, 11), {"000800Breakfast", "011730Plumber"}},
                    {SlotIndex(3, 12), {"011800Dinner"}},
                    {SlotIndex(3, 13), {"010815Train"}}});
    }

    void CtrlSOnTheDayPageListsWhatIsDueAndGoToShowsItsRow() {
        auto form = Start();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TScheduleForm* schedule = form->MakeScheduleForm();
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        QVERIFY(!schedule->isVisible());
        // An alarm typed on today's page and not yet stored is listed too.
        grid->setFocus();
        grid->SelectCell(dcText, 2);
        QTest::keyClick(grid, 'C');
        QVERIFY(grid->EditorOpen());
        QTest::keyClicks(grid->indexWidget(grid->currentIndex()), "all");
        TEvents* typed = form->diary().GetEntry(2);
        typed->Time = 900;
        // As the desktop sends it: Ctrl+S carries the control character, not a letter.
        QTest::sendKeyEvent(QTest::Click, grid->indexWidget(grid->currentIndex()), Qt::Key_S,
                            QString(QChar(0x13)), Qt::ControlModifier);
        QVERIFY(schedule->isVisible());
        QCOMPARE(Listed(schedule), QStringList({"Plumber", "Dinner", "Call"}));
        QCOMPARE(schedule->ScheduleGrid->Row(), 3);  // the last overdue alarm
        QVERIFY(QTest::qWaitForWindowActive(schedule));

        // Without the typed one: the overdue alarm of yesterday and this evening's.
        typed->Text.clear();
        QTest::mouseClick(schedule->Refresh, Qt::LeftButton);
        QCOMPARE(Listed(schedule), QStringList({"Plumber", "Dinner"}));
        QCOMPARE(schedule->ScheduleGrid->Row(), 1);

        // "DO ZAPISA": the main window shows yesterday with the plumber's row selected; the
        // list stays.
        schedule->ScheduleGrid->setFocus();  // the click left it on "OBNOVI"
        QTest::keyClick(schedule->ScheduleGrid, Qt::Key_Return);
        QCOMPARE(form->PageControl->currentWidget(), form->CalendarPage);
        QCOMPARE(form->DayPage->Calendar->Date(), EncodeDate(2025, 3, 11));
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(form->diary().GetEntry(grid->Row())->Text, std::string("Plumber"));
        QVERIFY(schedule->isVisible());

        // Hiding the main window closes the list.
        form->HideToTray();
        QVERIFY(!schedule->isVisible());
    }

    // The list opens as the active window: its first paint is in the active colours, and
    // it is not painted whole again when the activation comes.
    void TheListIsActiveAtItsFirstPaint() {
        auto form = Start();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TScheduleForm* schedule = form->MakeScheduleForm();
        struct FirstPaint : QObject {
            bool seen = false, active = false;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && !seen) {
                    seen = true;
                    active = static_cast<QWidget*>(watched)->isActiveWindow();
                }
                return false;
            }
        } paint;
        schedule->ScheduleGrid->viewport()->installEventFilter(&paint);
        schedule->FillSchedule();
        // Before anything else is handled: the desktop's activation comes later.
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(schedule));
        QTRY_VERIFY(paint.seen);
        QVERIFY(paint.active);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(schedule->ScheduleGrid));
    }

    void ThePropertiesGiveTheListItsFontAndKeepItOnTop() {
        {
            SettingsBatch batch;
            WriteSettingInteger("FontSize", 14);
        }
        auto form = Start();
        TScheduleForm* schedule = form->MakeScheduleForm();
        const QFont font = SettingsFont(form->Keeper->Settings());
        QCOMPARE(schedule->ScheduleGrid->font(), font);
        QCOMPARE(schedule->ScheduleGrid->RowHeight(), SettingsRowHeight(font));
        form->ScheduleButtonClick();
        QVERIFY(!(schedule->windowFlags() & Qt::WindowStaysOnTopHint));
        // "NA VRHU" checked in the dialog and applied.
        form->PropertiesClick();
        form->PropertiesForm->cbOnTop->setChecked(true);
        form->PropertiesForm->bApplyClick();
        QVERIFY(schedule->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(schedule->isVisible());
    }

    void TheTrayMenuOpensTheListAndExitWritesItsPlacement() {
        auto form = Start();
        TScheduleForm* schedule = form->MakeScheduleForm();
        QVERIFY(form->ShowSched->isEnabled());
        QVERIFY(form->DayPage->ScheduleButton->isEnabled());
        form->ShowSched->trigger();
        QVERIFY(schedule->isVisible());
        QCOMPARE(Listed(schedule), QStringList({"Plumber", "Dinner"}));
        schedule->CloseBtn->click();
        QVERIFY(!schedule->isVisible());
        form->DayPage->ScheduleButton->click();
        QVERIFY(schedule->isVisible());

        schedule->move(70, 80);
        schedule->resize(420, 300);
        form->ExitClick();
        SettingsBatch batch;
        QCOMPARE(ReadSettingInteger("SchWinLeft", -1), schedule->x());
        QCOMPARE(ReadSettingInteger("SchWinTop", -1), schedule->y());
        QCOMPARE(ReadSettingInteger("SchWinWidth", -1), 420);
        QCOMPARE(ReadSettingInteger("SchWinHeight", -1), 300);
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<ScheduleWiringTest>(argc, argv);
}

#include "schedule_wiring_test.moc"
