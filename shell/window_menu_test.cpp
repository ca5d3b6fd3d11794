// The window's own menu and keys: the tray menu's commands reachable from the window on
// any desktop, the alarm strips' keys, the day page's day and month keys and the
// keyboard context menus.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <set>

#include "controls/simple_calendar.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "shell/help_window.h"
#include "shell/quimb_form.h"
#include "shell/testing/shell_fixtures.h"
#include "shell/window_menu.h"

using namespace quimb;
using namespace quimb::testing;

namespace {

QStringList Items(const QMenu* menu) {
    QStringList items;
    for (const QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return items;
}

// The popup menu that is open now, if any.
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

class WindowMenuTest : public FormTest {
    Q_OBJECT

  public:
    WindowMenuTest() : FormTest({}) {}

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        // 12 March: a note, then two alarms at 09:30 in rows 2 and 3.
        WriteDiary({{SlotIndex(3, 12), {"001800Dinner", "010930Dentist", "010930Call Ana"}}});
    }
    void cleanup() { CloseMenus(); }

    void windowMenuHoldsTheTrayMenuInItsOrderExitLast() {
        auto form = Make(At(2025, 3, 12, 9, 0));
        QMenu* menu = form->WindowKeys->pmWindow;
        QStringList expected = Items(form->pmMain);
        const qsizetype after = expected.indexOf(QStringLiteral("MenuReminder")) + 1;
        expected.insert(after, QStringLiteral("mCloseAlarms"));
        expected.insert(after, QStringLiteral("mGotoAlarm"));
        QCOMPARE(Items(menu), expected);
        QCOMPARE(menu->actions().last(), form->Exit);
        // The very actions of the tray menu: one enabled state, one handler.
        QVERIFY(menu->actions().contains(form->mAcknowledgeAlarm));
        // Every item of both menus has a mnemonic of its own.
        for (const QMenu* m : {form->pmMain, menu}) {
            std::set<QChar> letters;
            for (const QAction* a : m->actions()) {
                if (a->isSeparator())
                    continue;
                const QRegularExpressionMatch mark =
                    QRegularExpression(QStringLiteral("&([^&])")).match(a->text());
                QVERIFY2(mark.hasMatch(), qPrintable(a->text()));
                QVERIFY2(letters.insert(mark.captured(1).at(0).toUpper()).second,
                         qPrintable(a->text()));
            }
        }
        // The button at the right end of the tab bar opens it.
        QCOMPARE(form->PageControl->cornerWidget(Qt::TopRightCorner),
                 static_cast<QWidget*>(form->WindowKeys->MenuButton));
    }

    void f10MenuKeyAndButtonOpenTheMenuAndExitEndsWithTheDataSaved() {
        auto form = Make(At(2025, 3, 12, 9, 0));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        form->DayPage->CalendarGrid->setFocus();
        QTest::keyClick(form->DayPage->CalendarGrid, Qt::Key_F10);
        QTRY_COMPARE(OpenMenu(), form->WindowKeys->pmWindow);
        CloseMenus();

        // Shift+F10 (as the Menu key) on the tab bar.
        form->PageControl->tabBar()->setFocus();
        QTest::keyClick(form->PageControl->tabBar(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(OpenMenu(), form->WindowKeys->pmWindow);
        CloseMenus();

        form->WindowKeys->MenuButton->click();
        QTRY_COMPARE(OpenMenu(), form->WindowKeys->pmWindow);
        // Up from the top wraps to the last item; Return takes it: the program ends and
        // the diary is written.
        QFile::remove("DIARY.DAT");
        QMenu* menu = OpenMenu();
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), form->Exit);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(form->Exited());
        QVERIFY(FileText("DIARY.DAT").find("010930Dentist") != std::string::npos);
    }

    void ctrlGGoesToTheNewestAlarmAndCtrlShiftGClosesTheStrips() {
        auto form = Make(At(2025, 3, 12, 9, 29, 50));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Alarms->ShowAlarm("A note", 0);
        Tick(*form, At(2025, 3, 12, 9, 30, 0));
        QCOMPARE(form->Alarms->OpenPopups().size(), 3);
        form->DayPage->Calendar->SetDate(EncodeDate(2025, 4, 2));
        form->PageControl->setCurrentWidget(form->NotesTreePage);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();

        QTest::keyClick(focus, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!form->AlarmPending);
        QCOMPARE(form->PageControl->currentWidget(), form->CalendarPage);
        QCOMPARE(form->DayPage->Calendar->Date(), EncodeDate(2025, 3, 12));
        // The newest is "Call Ana" (the day's rows are sorted by time when shown).
        QCOMPARE(form->diary().GetEntry(form->DayPage->CalendarGrid->Row())->Text,
                 std::string("Call Ana"));

        focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(focus, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(form->Alarms->OpenPopups().size(), 1);
        QCOMPARE(form->Alarms->OpenPopups().first()->AlarmRow, 0);  // the note stays
        form->WindowKeys->pmWindow->popup(QPoint(0, 0));            // its items follow the strips
        QVERIFY(!form->WindowKeys->mGotoAlarm->isEnabled());
        QVERIFY(!form->WindowKeys->mCloseAlarms->isEnabled());
    }

    void dayAndMonthFromTheKeyboard() {
        auto form = Make(At(2025, 3, 12, 9, 0));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        TDayPage* page = form->DayPage;
        page->CalendarGrid->setFocus();
        const struct {
            int key;
            Qt::KeyboardModifiers mods;
            TDateTime date;
        } steps[] = {
            {Qt::Key_Right, Qt::AltModifier, EncodeDate(2025, 3, 13)},
            {Qt::Key_Left, Qt::AltModifier, EncodeDate(2025, 3, 12)},
            {Qt::Key_PageDown, Qt::AltModifier, EncodeDate(2025, 4, 12)},
            {Qt::Key_PageUp, Qt::AltModifier, EncodeDate(2025, 3, 12)},
            {Qt::Key_Left, Qt::AltModifier, EncodeDate(2025, 3, 11)},
            {Qt::Key_Home, Qt::AltModifier, EncodeDate(2025, 3, 12)},
        };
        for (const auto& s : steps) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(s.key), s.mods);
            QCOMPARE(page->Calendar->Date(), s.date);
            QCOMPARE(int(form->diary().DisplayedSlot),
                     SlotIndex(DecodeDate(s.date).month, DecodeDate(s.date).day));
        }
        // Tab goes round the page's controls from the page tabs: the calendar and its
        // buttons among them, before the grid.
        form->PageControl->tabBar()->setFocus();
        std::set<QWidget*> reached;
        while (QApplication::focusWidget() != page->CalendarGrid && reached.size() < 20) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (QWidget* w : std::initializer_list<QWidget*>{
                 page->Calendar, page->TodayButton, page->PrevMonthButton, page->NextMonthButton})
            QVERIFY2(reached.count(w), qPrintable(w->objectName()));
        // In the calendar: arrows the day and week, PgUp and PgDn the month, Home today.
        page->Calendar->setFocus();
        const struct {
            int key;
            TDateTime date;
        } calendar[] = {
            {Qt::Key_Down, EncodeDate(2025, 3, 19)},     {Qt::Key_Left, EncodeDate(2025, 3, 18)},
            {Qt::Key_PageDown, EncodeDate(2025, 4, 18)}, {Qt::Key_Up, EncodeDate(2025, 4, 11)},
            {Qt::Key_PageUp, EncodeDate(2025, 3, 11)},   {Qt::Key_Home, EncodeDate(2025, 3, 12)},
        };
        for (const auto& s : calendar) {
            QTest::keyClick(page->Calendar, Qt::Key(s.key));
            QCOMPARE(page->Calendar->Date(), s.date);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->Calendar));
        // A month step from the 31st lands on the month's last day.
        QCOMPARE(TSimpleCalendar::AddMonths(EncodeDate(2025, 1, 31), 1), EncodeDate(2025, 2, 28));
    }

    void menuKeyOpensTheGridsMenuAtTheSelectedCell() {
        auto form = Make(At(2025, 3, 12, 9, 0));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        TCalendarGrid* grid = form->DayPage->CalendarGrid;
        grid->setFocus();
        grid->SelectCell(3, 2);  // the text of "Dentist"
        // Shift+F10 as the Menu key: the diary menu, at the cell.
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(OpenMenu(), form->DayPage->pmDiary);
        const QRect cell(grid->viewport()->mapToGlobal(grid->CellRect(3, 2).topLeft()),
                         grid->CellRect(3, 2).size());
        QVERIFY(qAbs(OpenMenu()->pos().y() - cell.bottom()) <= 2);
        CloseMenus();
        // In the type column the menu of the kinds.
        grid->SelectCell(1, 2);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                  grid->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(grid, &menuKey);
        QTRY_COMPARE(OpenMenu(), form->DayPage->pmEventType);
    }

    void helpWindowClosesWithEscAndCtrlW() {
        auto form = Make(At(2025, 3, 12, 9, 0));
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                                  {Qt::Key_W, Qt::ControlModifier}};
        for (const auto& [key, mods] : keys) {
            form->HelpClick();
            HelpWindow* help = form->helpWindow();
            QVERIFY(QTest::qWaitForWindowActive(help));
            QTest::keyClick(help->Browser(), key, mods);
            QTRY_VERIFY(!help->isVisible());
        }
    }
};

int main(int argc, char** argv) {
    return RunFormTest<WindowMenuTest>(argc, argv);
}

#include "window_menu_test.moc"
