// The alarm pop-ups inside the program: fired by the clock, acknowledged through the
// main window, and leading it back to the entry's day and row.
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <map>

#include "controls/simple_calendar.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;

class AlarmWiringTest : public FormTest {
    Q_OBJECT

  public:
    AlarmWiringTest() : FormTest({}) {}

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        // 12 March: a note, then two alarms at 09:30 in rows 2 and 3.
        WriteDiary({{SlotIndex(3, 12), {"001800Dinner", "010930Dentist", "010930Call Ana"}}});
    }

    void GotoButtonBringsTheHiddenWindowBackOnTheEntry() {
        auto form = Make(At(2025, 3, 12, 9, 29, 50));
        form->show();
        Tick(*form, At(2025, 3, 12, 9, 29, 50));
        QVERIFY(form->Alarms->OpenPopups().isEmpty());
        Tick(*form, At(2025, 3, 12, 9, 30, 0));
        const QList<TAlarmForm*> popups = form->Alarms->OpenPopups();
        QCOMPARE(popups.size(), 2);
        QCOMPARE(popups[0]->AlarmRow, 2);
        QCOMPARE(popups[0]->Time->text(), QStringLiteral("09:30"));
        QVERIFY(form->AlarmPending);

        // The user has gone to another day and page since, and hidden the window.
        form->DayPage->Calendar->SetDate(EncodeDate(2025, 4, 2));
        form->PageControl->setCurrentWidget(form->NotesTreePage);
        form->HideToTray();
        QVERIFY(form->HiddenInTray && !form->isVisible());
        QVERIFY(popups[1]->isVisible());  // hiding the window leaves the pop-ups up

        QTest::mouseClick(popups[1]->bGotoEvent, Qt::LeftButton);
        QVERIFY(!form->AlarmPending);
        QVERIFY(!form->mAcknowledgeAlarm->isEnabled());
        QVERIFY(form->isVisible() && !form->HiddenInTray);
        QCOMPARE(form->PageControl->currentWidget(), form->CalendarPage);
        QCOMPARE(form->DayPage->Calendar->Date(), EncodeDate(2025, 3, 12));
        QCOMPARE(int(form->diary().DisplayedSlot), SlotIndex(3, 12));
        // Leaving the day sorted it (Dentist, Call Ana, Dinner): the entry is on row 2 now.
        QCOMPARE(form->DayPage->CalendarGrid->Row(), 2);
        QCOMPARE(form->diary().GetEntry(2)->Text, std::string("Call Ana"));
        QCOMPARE(form->DayPage->CalendarGrid->Col(), 1);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->DayPage->CalendarGrid);
        QVERIFY(popups[1]->isVisible());
    }

    void GotoFindsTheEntryAfterItsDayWasCompacted() {
        // Today as typed: out of order, with a blank row; the 10:03 alarm stands on row 3.
        WriteDiary(
            {{SlotIndex(3, 12), {"002000Dinner", "000000", "011003Call Ana  ", "001200Lunch"}}});
        auto form = Make(At(2025, 3, 12, 10, 3, 0));
        form->show();
        Tick(*form, At(2025, 3, 12, 10, 3, 0));
        QList<TAlarmForm*> popups = form->Alarms->OpenPopups();
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups[0]->AlarmRow, 3);

        // Hiding compacts the day: Call Ana, Lunch, Dinner. Row 3 is Dinner now.
        form->HideToTray();
        QTest::mouseClick(popups[0]->bGotoEvent, Qt::LeftButton);
        TDayPage* page = form->DayPage;
        QCOMPARE(page->CalendarGrid->Row(), 1);
        QCOMPARE(form->diary().GetEntry(page->CalendarGrid->Row())->Text, std::string("Call Ana"));

        // Going there again after the entry was emptied and its day compacted once more:
        // the entry is gone, and the row it had when it fired is selected.
        form->diary().GetEntry(1)->Text.clear();
        form->HideToTray();
        QTest::mouseClick(popups[0]->bGotoEvent, Qt::LeftButton);
        QCOMPARE(page->CalendarGrid->Row(), 3);
    }

    void CloseButtonAndTrayItemAcknowledge() {
        auto form = Make(At(2025, 3, 12, 9, 30, 0));
        Tick(*form, At(2025, 3, 12, 9, 30, 0));
        QVERIFY(form->mAcknowledgeAlarm->isEnabled());
        QPointer<TAlarmForm> first = form->Alarms->OpenPopups().at(0);
        QTest::mouseClick(first->bClose, Qt::LeftButton);
        QVERIFY(!form->AlarmPending);
        QVERIFY(!form->mAcknowledgeAlarm->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(form->Alarms->OpenPopups().size(), 1);

        // The next minute with alarms pending again; the tray item acknowledges too.
        form->AlarmPending = true;
        form->mAcknowledgeAlarm->setEnabled(true);
        form->mAcknowledgeAlarm->trigger();
        QVERIFY(!form->AlarmPending);
    }

    // Hidden with nothing to show, the window's thread sleeps until the minute with work;
    // the last tick's minute number and the alarm's are the same (an hour apart).
    void TheHiddenWindowSleepsUntilTheMinuteOfTheNextAlarm() {
        WriteDiary({{SlotIndex(3, 12), {"011000Standup", "020930Done"}}});
        auto form = Make(At(2025, 3, 12, 9, 0, 30), {});
        form->show();
        form->HideToTray();
        QTRY_VERIFY(form->IdleWatching());  // from the first tick on
        QVERIFY(!form->Second.isActive());
        // A pop-up made meanwhile (a reminder note) takes the present time.
        clock_->now = At(2025, 3, 12, 9, 41, 0);
        QCOMPARE(form->AlarmClockNow().minute, 41);
        form->minuteWatch().Poke();
        QTest::qWait(50);
        QVERIFY(form->Alarms->OpenPopups().isEmpty());
        QVERIFY(form->IdleWatching());

        clock_->now = At(2025, 3, 12, 10, 0, 0);
        form->minuteWatch().Poke();
        QTRY_COMPARE(form->Alarms->OpenPopups().size(), 1);
        QCOMPARE(form->Alarms->OpenPopups()[0]->windowTitle(), QStringLiteral("Standup"));
        QVERIFY(form->AlarmPending);
        QVERIFY(!form->IdleWatching());
        QVERIFY(form->Second.isActive());  // the tray icon blinks
    }

    // Any window shown (here the properties) may change what is due: ticks go on.
    void AWindowShownWakesTheHiddenWindowsTicks() {
        auto form = Make(At(2025, 3, 12, 9, 0, 30), {});
        form->show();
        form->HideToTray();
        QTRY_VERIFY(form->IdleWatching());
        form->PropertiesClick();
        QVERIFY(!form->IdleWatching());
        QVERIFY(form->Second.isActive());
        QVERIFY(!form->minuteWatch().Watching());
    }

    void ReminderNoteFromTheTrayMenu() {
        auto form = Make(At(2025, 3, 12, 11, 7, 0));
        Tick(*form, At(2025, 3, 12, 11, 7, 0));
        QVERIFY(form->MenuReminder->isEnabled());
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                answer.stop();
                box->setTextValue(QStringLiteral("Buy milk"));
                box->accept();
            }
        });
        answer.start();
        form->MenuReminder->trigger();
        const QList<TAlarmForm*> notes = form->Alarms->OpenPopups();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0]->windowTitle(), QStringLiteral("Buy milk"));
        QCOMPARE(notes[0]->Time->text(), QStringLiteral("11:07"));
        QCOMPARE(notes[0]->AlarmRow, 0);
        QVERIFY(notes[0]->bGotoEvent->isHidden());
        QVERIFY(!form->AlarmPending);
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<AlarmWiringTest>(argc, argv);
}

#include "alarm_wiring_test.moc"
