// The day page inside the main window: what the window's life does to it.
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <fstream>

#include "controls/simple_calendar.h"
#include "controls/tray_picture.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "diary/ui/event_ops.h"
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;

class DayPageWiringTest : public FormTest {
    Q_OBJECT

  public:
    DayPageWiringTest() : FormTest({"-NOTRAY"}) {}

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        // 12 March: an untimed alarm and one at 09:30 (both overdue at 10:00), a note.
        WriteDiary({{SlotIndex(3, 12), {"010000Pay bills", "010930Dentist", "001800Dinner"}}});
    }

    void StartShowsTodayAndItsOverdueCount() {
        auto form = Make(At(2025, 3, 12, 10, 0));
        TDayPage* page = form->DayPage;
        QVERIFY(page);
        QCOMPARE(page->parentWidget(), form->CalendarPage);
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 12));
        QCOMPARE(int(form->diary().DisplayedSlot), SlotIndex(3, 12));
        QCOMPARE(form->diary().GetEntry(2)->Text, std::string("Dentist"));
        QCOMPARE(form->StatusPanels[2]->text(), QStringLiteral("2 Overdue Events"));
        QVERIFY(page->CalendarHelpButton->isEnabled());

        // A new alarm at 08:00 on today counts once another day is chosen (after the first
        // tick, which gives the diary's clock its month).
        form->SecondTimer();
        TEvents* e = form->diary().GetEntry(4);
        e->Text = "Early";
        e->Time = 800;
        e->EventType = etAlarm;
        page->Calendar->SetDate(EncodeDate(2025, 3, 13));
        QCOMPARE(form->StatusPanels[2]->text(), QStringLiteral("3 Overdue Events"));
    }

    void HidingEndsEditingAndWritesTheDay() {
        auto form = Make(At(2025, 3, 12, 10, 0));
        form->show();
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        grid->SelectCell(dcText, 4);
        QTest::keyClick(grid, 'G');
        QVERIFY(grid->EditorOpen());
        QTest::keyClicks(grid->indexWidget(grid->currentIndex()), "ym");
        form->HideToTray();  // with -NOTRAY: saves, the window stays
        QVERIFY(!grid->EditorOpen());
        form->WaitForSaves();
        const std::string file = FileText("DIARY.DAT");
        QVERIFY(
            file.find(
                "\xFF\r\n010000Pay bills\r\n010000Gym\r\n010930Dentist\r\n001800Dinner\r\n\xFF") !=
            std::string::npos);
        // The repaint after the save made no blank entries that were written.
        QCOMPARE(std::count(file.begin(), file.end(), '\n'), 384 + 4);
    }

    void ClipboardKeysActOnce() {
        auto form = Make(At(2025, 3, 12, 10, 0));
        form->SecondTimer();  // until the first tick "today" holds the month last rolled over
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        grid->setFocus();
        grid->SelectCell(dcTime, 2);
        // Through the window's key preview and on to the grid: a second cut would put the
        // emptied field, 0000, on the clipboard.
        QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0930"));
        QCOMPARE(int(form->diary().GetEntry(2)->Time), 0);
        grid->SelectCell(dcTime, 3);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(int(form->diary().GetEntry(3)->Time), 930);
    }

    void AtMidnightAllThatShowsTodayMovesOnInOneTick_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("tray") << QStringList{};
        QTest::newRow("no tray") << QStringList{"-NOTRAY"};
    }
    void AtMidnightAllThatShowsTodayMovesOnInOneTick() {
        QFETCH(QStringList, args);
        auto form = Make(At(2025, 3, 16, 23, 59, 55), args);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Tick(*form, At(2025, 3, 16, 23, 59, 55));
        TDayPage* page = form->DayPage;
        QWidget* heading = page->CalendarGrid->horizontalHeader();
        QWidget* calendar = page->Calendar->PaintBox();
        // What is on the screen, not what a fresh paint would give.
        const auto onScreen = [&](QWidget* part) {
            QCoreApplication::processEvents();
            const QRect r(part->mapTo(form.get(), QPoint(0, 0)), part->size());
            return form->screen()->grabWindow(form->winId()).toImage().copy(r);
        };
        const QImage headingBefore = onScreen(heading);
        const QImage calendarBefore = onScreen(calendar);
        QVERIFY(!headingBefore.isNull() && !calendarBefore.isNull());

        // One tick past midnight, and no other.
        Tick(*form, At(2025, 3, 17, 0, 0, 1));
        // The 16th, still selected, is no longer today: its heading loses the underline; the
        // calendar's mark moves to the 17th.
        QVERIFY(onScreen(heading) != headingBefore);
        QVERIFY(onScreen(calendar) != calendarBefore);
        const QImage seventeen = DrawTrayPicture(17, true, 1);
        const auto picture = [](const QIcon& icon) {
            return icon.pixmap(16, 16).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
        };
        // The program's icon on every window shows the day too.
        QCOMPARE(picture(form->windowIcon()), seventeen);
        if (form->NoTray)
            return;
        QCOMPARE(picture(form->TrayIcon()->icon()), seventeen);
        QCOMPARE(picture(page->TodayButton->icon()), seventeen);
    }

    void ChangeOfMonthBringsThePageInStep() {
        auto form = Make(At(2025, 3, 12, 10, 0));
        form->SecondTimer();  // the first tick handles March
        TDayPage* page = form->DayPage;
        page->Calendar->SetDate(EncodeDate(2025, 2, 15));
        QVERIFY(!page->CalendarGrid->isHidden());
        clock_->now = At(2025, 4, 1, 0, 1);
        form->SecondTimer();
        // February 2025 left the window: its slots now stand for February 2026.
        QVERIFY(page->CalendarGrid->isHidden());
        // Reloading the diary selects today.
        form->FreeAllData();
        form->LoadAllData();
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 4, 1));
        QVERIFY(!page->CalendarGrid->isHidden());
    }
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<DayPageWiringTest>(argc, argv);
}

#include "day_page_wiring_test.moc"
