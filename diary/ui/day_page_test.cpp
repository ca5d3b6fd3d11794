/*
 * Drives the day page with simulated mouse clicks and key presses and checks what ends up in the
 * diary. Each test starts with a new diary and page whose clock is fixed at 10:00 on 1 March 2025.
 * Input goes to the grid, or to its text editor while that is open. Results are read back either
 * by row from the day on show or from the stored slots, which is why many tests select another
 * date first: that ends editing, drops blank rows and leaves the finished list in the slot.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "controls/simple_calendar.h"
#include "diary/diary.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/calendar_images.h"
#include "diary/ui/day_page.h"

using namespace quimb;

namespace {

// Reads the slot's stored list from head to tail without going through GetEntry, so looking
// creates no rows. A slot with no entries gives an empty list.
QStringList SlotTexts(const Diary& d, int month, int day) {
    QStringList out;
    for (const TEvents* e = d.DiarySlots[SlotIndex(month, day)].get(); e; e = e->Next.get())
        out << QString::fromStdString(std::string(e->Text));
    return out;
}

// Counts blank entries too, so it shows whether painting or reading a cell has made new ones. A
// null list counts as 0.
int ListLength(const TEvents* e) {
    int n = 0;
    for (; e; e = e->Next.get()) ++n;
    return n;
}

}  // namespace

class DayPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Diary> diary;
    std::unique_ptr<TDayPage> page;
    TCalendarGrid* grid = nullptr;

    // Rows count from 1, and a row past the day's entries gets a blank entry. Fetch the entry
    // again after a change of date, since compaction can put another entry in the same row.
    TEvents* Entry(int row) { return diary->GetEntry(row); }

    // CellRect is in viewport coordinates and counts the heading as row 0, so row 1 here is the
    // first entry, as in Entry(1).
    void Click(int col, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(col, row).center());
    }

    // Keys go where the user's keys would: into the editor while it is open.
    void Type(const QString& text) {
        for (QChar c : text) {
            // The target is looked up for each character because the first one typed in the text
            // column opens the editor, and the rest must go there.
            QWidget* target = grid->EditorOpen() ? grid->indexWidget(grid->currentIndex()) : grid;
            QTest::keyClick(target, c.toLatin1() ? c.toLatin1() : '?');
        }
    }

    // QTest::keyClick takes a char, so letters outside Latin-1 are sent as hand-made key events
    // with key code 0 that carry only the text. sendEvent delivers at once, so the event can live
    // on the stack.
    void TypeUnicode(QWidget* target, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }

    // Null when the current cell has no editor open.
    QLineEdit* Editor() {
        return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    }

  private slots:
    void init() {
        // The diary's idea of today and the page's Clock are both fixed, so results do not depend
        // on the day the tests run. They must agree: the overdue count and the mark of today are
        // checked against 1 March.
        diary = std::make_unique<Diary>();
        diary->TodayYear = 2025;
        diary->TodayMonth = 3;
        diary->TodayDay = 1;
        diary->ClockNow = EncodeDate(2025, 3, 1);
        page = std::make_unique<TDayPage>(*diary);
        page->Clock = [] { return EncodeDate(2025, 3, 1) + EncodeTime(10, 0); };
        grid = page->CalendarGrid;
        page->resize(460, 560);
        page->show();
        page->activateWindow();
        // A widget gets the keyboard focus only in an active window, and later checks such as
        // hasFocus depend on it.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->SelectToday();
        page->BuildMenus();  // the tests trigger the menus' items directly
        grid->setFocus();
    }

    void cleanup() {
        // The page holds a reference to the diary, so it must be destroyed first.
        page.reset();
        diary.reset();
    }

    void Layout() {
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 1));
        QCOMPARE(int(diary->DisplayedSlot), SlotIndex(3, 1));
        // The model leaves out the heading row: 23 entry rows plus the heading make 24.
        QCOMPARE(grid->model()->rowCount() + 1, 24);
        QCOMPARE(grid->horizontalHeader()->sectionSize(0), 18);
        QCOMPARE(grid->horizontalHeader()->sectionSize(1), 19);
        QVERIFY(grid->horizontalHeader()->sectionSize(3) >= 336);
        // The time column holds its text in the grid's font, and is never below 38.
        QFont bold = grid->font();
        bold.setBold(true);
        QVERIFY(grid->horizontalHeader()->sectionSize(2) >= 38);
        QVERIFY(grid->horizontalHeader()->sectionSize(2) >=
                QFontMetrics(bold).horizontalAdvance(QStringLiteral("00:00")) + 2);
        // Rows are the font's pixel height + 7: 18 for an 11-pixel font.
        QFont small = grid->font();
        small.setPixelSize(11);
        page->SetGridFont(small);
        QCOMPARE(grid->rowHeight(0), 18);
        QCOMPARE(grid->horizontalHeader()->height(), 18);
        QVERIFY(page->CalendarPanel->height() >= 141);
        QCOMPARE(page->TodayButton->text(), QStringLiteral("DANAS"));
        QVERIFY(page->TodayButton->font().underline());
        QVERIFY(!page->ScheduleButton->isEnabled());
        QVERIFY(!page->DiaryFindButton->isEnabled());
        QCOMPARE(page->PrevMonthButton->parentWidget(), page->Calendar);
        QCOMPARE(grid->Row(), 1);
        // The pmDiary items in order.
        QStringList names;
        // A separator has no object name and so shows up as the empty string. A submenu is listed
        // by the name of its menu, since its own action is unnamed.
        for (QAction* a : page->pmDiary->actions())
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        QCOMPARE(names, QStringList({"mDCut", "mDCopy", "mDCopyEvent", "mDPaste", "",
                                     "mDRepeatWeekly", "mDRepeatMonthly", "mDClearAlike"}));
    }

    void TextColumnTakesTheRestOfTheGridsWidth() {
        QHeaderView* h = grid->horizontalHeader();
        // Column widths may settle only after the resize events have run, so the edge is measured
        // after processing them.
        const auto textRightEdge = [&] {
            QCoreApplication::processEvents();
            return h->sectionViewportPosition(3) + h->sectionSize(3);
        };
        page->resize(900, 560);
        QCOMPARE(textRightEdge(), grid->viewport()->width());
        // The page is 440 pixels wider than in init, and nearly all of that must go to the text
        // column, over its designed 336.
        QVERIFY(h->sectionSize(3) > 336 + 300);
        // Narrower than designed: the text keeps its designed width and the grid scrolls.
        page->resize(250, 560);
        QCoreApplication::processEvents();
        QCOMPARE(h->sectionSize(3), 336);
        // A column the user widens takes its width from the text.
        page->resize(900, 560);
        const int before = textRightEdge();
        // The time column grows by 40 and the text column must give up the same 40, leaving the
        // right edge where it was.
        h->resizeSection(2, h->sectionSize(2) + 40);
        QCOMPARE(textRightEdge(), before);
    }

    void CutTextShowsWholeInTheCellsHint() {
        page->resize(600, 560);
        // 120 wide letters cannot fit the text column at this page width, so the cell is sure to
        // be cut short.
        const QString longText = QStringLiteral("Sastanak ") + QString(120, QLatin1Char('W'));
        Entry(1)->Text = longText.toStdString();
        Entry(2)->Text = "Short";
        grid->Repaint();
        const struct {
            int col, row;
            QString hint;
        } cases[] = {
            {3, 1, longText},  // cut short: the whole text
            {3, 2, QStringLiteral("UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI")},
            {2, 1, QStringLiteral("UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI")},
        };
        for (const auto& c : cases) {
            // The last case's hint must be gone first, or the visibility check below would pass on
            // the old one.
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            const QPoint at = grid->CellRect(c.col, c.row).center();
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), c.hint);
        }
        QToolTip::hideText();
    }

    void PaintingMakesTheRowsEntries() {
        page->grab();
        // rowAt counts from 0 and gives -1 when the rows end above the viewport's bottom pixel. In
        // that case all 23 rows are visible; otherwise the count is the index plus 1.
        const int shown = grid->rowAt(grid->viewport()->height() - 1);
        const int visibleRows = shown < 0 ? 23 : shown + 1;
        QVERIFY(visibleRows >= 5);
        QVERIFY(ListLength(diary->DayList()) >= visibleRows);
        // Blank rows vanish when another day is chosen.
        page->Calendar->SetDate(EncodeDate(2025, 3, 2));
        // A day with only blank rows leaves a null slot, not a list of empty entries.
        QVERIFY(!diary->DiarySlots[SlotIndex(3, 1)]);
    }

    void TypingTimes() {
        Click(2, 1);
        // Times are stored as hours * 100 + minutes, and each digit is appended to the number: 9,
        // then 93, then 930. Values in between, such as 93, are kept although they are no time of
        // day.
        Type("930");
        QCOMPARE(int(Entry(1)->Time), 930);
        Type("0");  // 9300: no time
        QCOMPARE(int(Entry(1)->Time), 0);

        Click(2, 2);
        // Four quarter-hour steps from 0 give 100, that is 01:00 and not 60, as the minutes carry
        // into the hour. Space then makes the same step, to 115.
        Type("++++");
        QCOMPARE(int(Entry(2)->Time), 100);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(int(Entry(2)->Time), 115);

        Entry(3)->Time = 10;
        Click(2, 3);
        // Ten past midnight is less than a quarter hour from 0, so the step back stops at 0 and
        // does not wrap to the evening before.
        Type("-");
        QCOMPARE(int(Entry(3)->Time), 0);

        Entry(4)->Time = 1745;
        Click(2, 4);
        // On a time that was not just typed, Backspace clears the whole value. After the digits 9
        // and 3 below it takes off only the last one, so 93 becomes 9.
        QTest::keyClick(grid, Qt::Key_Backspace);
        QCOMPARE(int(Entry(4)->Time), 0);
        Entry(4)->Time = 1745;
        // Leaving the cell and coming back makes the next digit start a new time, so 9 replaces
        // 1745 and is not appended to it.
        Click(1, 4);
        Click(2, 4);
        Type("93");
        QCOMPARE(int(Entry(4)->Time), 93);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QCOMPARE(int(Entry(4)->Time), 9);
        // Letters do nothing here.
        Type("a");
        QCOMPARE(int(Entry(4)->Time), 9);
        QVERIFY(!grid->EditorOpen());
    }

    void SpaceStepsLockAndType() {
        Click(0, 1);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(int(Entry(1)->Locked), 1);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(int(Entry(1)->Locked), 0);
        // The cancelled type is the last in the cycle, so the next step wraps to 0 and the one
        // after gives 1.
        Entry(1)->EventType = etCanned;
        Click(1, 1);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(int(Entry(1)->EventType), 0);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(int(Entry(1)->EventType), 1);
        // A value beyond the known types also goes to 0, so one press brings the entry back into
        // the cycle.
        Entry(1)->EventType = 255;  // from a damaged file
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(int(Entry(1)->EventType), 0);
    }

    void TypingTextMakesAnAlarm() {
        Click(3, 1);
        Type("Dentist");
        QVERIFY(grid->EditorOpen());
        // The text reaches the entry with every keystroke, before Return is pressed. Escape
        // therefore has to put the old text back, which is checked further down.
        QCOMPARE(Entry(1)->Text, std::string("Dentist"));
        QCOMPARE(int(Entry(1)->EventType), int(etAlarm));
        QTest::keyClick(Editor(), Qt::Key_Return);
        // The editor may close only once the event loop has run, so the check waits.
        QTRY_VERIFY(!grid->EditorOpen());
        QCOMPARE(Entry(1)->Text, std::string("Dentist"));

        // An entry with text, or with a type, keeps its type.
        Entry(2)->Text = "note";
        Click(3, 2);
        Type("X");
        QCOMPARE(Entry(2)->Text, std::string("X"));  // typing over replaces the text
        QCOMPARE(int(Entry(2)->EventType), 0);
        QTest::keyClick(Editor(), Qt::Key_Escape);  // and Escape brings it back
        QCOMPARE(Entry(2)->Text, std::string("note"));
        Entry(3)->EventType = etDone;
        Click(3, 3);
        Type("y");
        QCOMPARE(int(Entry(3)->EventType), int(etDone));
        grid->EndEditing();

        // Opening the editor with Enter and typing also makes the empty entry an alarm.
        Click(3, 4);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(grid->EditorOpen());
        Type("z");
        QCOMPARE(int(Entry(4)->EventType), int(etAlarm));
        QCOMPARE(Entry(4)->Text, std::string("z"));
    }

    void TypedTextIsKeptToWhatTheFileHolds() {
        Click(3, 1);
        Type("a");
        QLineEdit* ed = Editor();
        QVERIFY(ed);
        TypeUnicode(ed, QStringLiteral("\u0416\u010D"));  // Cyrillic Zhe, c with caron
        // The entry holds one byte per character: the c with caron is 0xE8, while Zhe has no byte
        // there and becomes a question mark. The editor's own text is changed to match, so the
        // user sees what will be stored.
        QCOMPARE(Entry(1)->Text, std::string("a?\xE8"));
        QCOMPARE(ed->text(), QStringLiteral("a?\u010D"));
        // insert puts the text in as one piece, without key events, so the line break has to be
        // stopped when the text changes and not only when keys are pressed.
        ed->insert(QStringLiteral("x\ny"));
        QVERIFY(Entry(1)->Text.find('\n') == std::string::npos);
    }

    void DeleteAndCompaction() {
        Entry(1)->Text = "first";
        Entry(1)->Locked = 1;
        Entry(1)->EventType = etAlarm;
        Entry(1)->Time = 800;
        Entry(2)->Text = "second";
        // Delete clears only the field of the current column, so all four columns are visited to
        // empty the row: lock, type, time, text.
        for (int c = 0; c < 4; ++c) {
            Click(c, 1);
            QTest::keyClick(grid, Qt::Key_Delete);
        }
        QCOMPARE(int(Entry(1)->Locked), 0);
        QCOMPARE(int(Entry(1)->EventType), 0);
        QCOMPARE(int(Entry(1)->Time), 0);
        // The emptied row stays in place while the day is on show, so "second" is still row 2. It
        // is dropped only when the date changes.
        QVERIFY(Entry(1)->Text.empty());
        // Delete inside the open editor edits the text there.
        Entry(2)->Text = "second";
        Click(3, 2);
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(Editor(), Qt::Key_Home);
        QTest::keyClick(Editor(), Qt::Key_Delete);
        QCOMPARE(Entry(2)->Text, std::string("econd"));
        // The date changes with the editor still open. The edit must be kept, the editor closed
        // and blank row 1 removed, leaving "econd" as the only entry.
        page->Calendar->SetDate(EncodeDate(2025, 3, 2));
        QVERIFY(!grid->EditorOpen());
        QCOMPARE(SlotTexts(*diary, 3, 1), QStringList({"econd"}));
    }

    void EntriesOfAnEmptyDayReachTheirSlot() {
        Click(3, 1);
        Type("Call");
        page->Calendar->SetDate(EncodeDate(2025, 3, 20));
        QCOMPARE(SlotTexts(*diary, 3, 1), QStringList({"Call"}));
        unsigned styles = 0;
        page->CalendarDayFontStyle(2025, 3, 1, styles);
        // Bold marks a day with entries and underline marks today; 1 March is both. 2 March is
        // neither, so its styles stay 0.
        QCOMPARE(styles, unsigned(TSimpleCalendar::fsBold | TSimpleCalendar::fsUnderline));
        styles = 0;
        page->CalendarDayFontStyle(2025, 3, 2, styles);
        QCOMPARE(styles, 0u);
    }

    void GridHiddenOutsideTheWindow() {
        QSignalSpy overdue(page.get(), &TDayPage::OverdueCounted);
        // This date is past the diary's window, while 5 January 2026, used at the end, is still
        // inside it.
        page->Calendar->SetDate(EncodeDate(2026, 3, 5));
        QVERIFY(grid->isHidden());
        QCOMPARE(overdue.count(), 1);
        unsigned styles = 0;
        page->CalendarDayFontStyle(2026, 3, 5, styles);
        QCOMPARE(styles, unsigned(TSimpleCalendar::fsItalic));
        // The menu cannot reach the slot that stands for March 2025.
        Entry(1)->Text.clear();
        // A whole entry as the clipboard holds it: lock, type, time and text separated by tabs.
        QGuiApplication::clipboard()->setText(QStringLiteral("0\t1\t0900\tintruder"));
        page->mDPasteClick();
        // The key still counts as handled although nothing is pasted.
        QVERIFY(page->FormKeyPress(22));
        // Slots are found by month and day without the year, so 5 March 2026 and 5 March 2025
        // share one. A paste on the hidden day would have landed in the wrong year.
        QVERIFY(!diary->DiarySlots[SlotIndex(3, 5)]);
        page->Calendar->SetDate(EncodeDate(2026, 1, 5));
        QVERIFY(!grid->isHidden());
    }

    void RightClickOpensTheDiaryMenu() {
        QHeaderView* heading = grid->horizontalHeader();
        QTest::mouseClick(heading->viewport(), Qt::RightButton, {},
                          QPoint(heading->sectionViewportPosition(3) + 5, 5));
        QVERIFY(!page->pmDiary->isVisible());
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(2, 5).center());
        // The right click first moves the current cell to the one clicked, so the menu's commands
        // work on that row.
        QCOMPARE(grid->Row(), 5);
        QCOMPARE(grid->Col(), 2);
        QVERIFY(page->pmDiary->isVisible());
        page->pmDiary->close();
    }

    void DoubleClicks() {
        Entry(1)->Time = 920;
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, 1).center());
        QCOMPARE(int(Entry(1)->Locked), 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 1).center());
        // The time moves to the next quarter-hour mark, from 920 to 930, and is not simply raised
        // by 15 minutes to 935.
        QCOMPARE(int(Entry(1)->Time), 930);
        QVERIFY(page->TimeEntryFresh);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
        QVERIFY(page->pmEventType->isVisible());
        // The item applies to the grid's current entry, which the double click set to row 1.
        page->mEventTicked->trigger();
        page->pmEventType->close();
        QCOMPARE(int(Entry(1)->EventType), int(etDone));
        QCOMPARE(page->pmEventType->actions().size(), 4);
        QVERIFY(page->mEventBlank->icon().isNull());
        QVERIFY(!page->mEventCrossed->icon().isNull());
    }

    void ClipboardThroughKeysAndMenu() {
        TEvents* e = Entry(1);
        e->Locked = 1;
        e->EventType = etAlarm;
        e->Time = 930;
        e->Text = "Dentist";
        Click(0, 1);
        page->mDCopyEvent->trigger();
        // The time is padded to four digits, so 930 is written as 0930.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t1\t0930\tDentist"));
        Click(2, 3);
        // A whole entry fills all four fields of the row, whichever column is current; here it is
        // the time column.
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(int(Entry(3)->Locked), 1);
        QCOMPARE(int(Entry(3)->EventType), int(etAlarm));
        QCOMPARE(int(Entry(3)->Time), 930);
        QCOMPARE(Entry(3)->Text, std::string("Dentist"));

        // Cut the time of row 1, paste it into row 2's type (nothing) and time columns.
        Click(2, 1);
        QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(int(Entry(1)->Time), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0930"));
        // A type is set beforehand so that a paste wrongly taken as a type would show up as a
        // change.
        Entry(2)->EventType = etDone;
        Click(1, 2);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(int(Entry(2)->EventType), int(etDone));
        Click(2, 2);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(int(Entry(2)->Time), 930);

        // Copy of the text field; pasting into the lock column unlocks.
        Click(3, 3);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!grid->EditorOpen());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Dentist"));
        Click(0, 3);
        // The clipboard still holds "Dentist", which is not a lock value and so leaves the entry
        // unlocked. The text "1" locks it again.
        page->mDPaste->trigger();
        QCOMPARE(int(Entry(3)->Locked), 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));
        page->mDPaste->trigger();
        QCOMPARE(int(Entry(3)->Locked), 1);

        // Pasted text is kept to one line of the code page.
        QGuiApplication::clipboard()->setText(QStringLiteral("two\r\nlines \u0416"));
        Click(3, 4);
        page->mDPaste->trigger();
        // The carriage return and the line feed each become a space, hence the two spaces. Zhe is
        // not in the code page and turns into a question mark.
        QCOMPARE(Entry(4)->Text, std::string("two  lines ?"));

        // With the text editor open the keys are the editor's own.
        Click(3, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        // False tells the caller that the key was not used, so that it can go on to the editor.
        QVERIFY(!page->FormKeyPress(22));
    }

    void RepeatAndClearFromTheMenu() {
        // 3 March 2025 is a Monday and also the first Monday of its month; the weekly and monthly
        // checks below depend on both.
        page->Calendar->SetDate(EncodeDate(2025, 3, 3));
        Entry(1)->Text = "Gym";
        Entry(1)->Time = 1800;
        Entry(1)->Locked = 1;
        // The menu commands work on the current row, so the entry's row is selected before each
        // one.
        Click(3, 1);
        page->mDRepeatWeekly->trigger();
        QCOMPARE(SlotTexts(*diary, 3, 10), QStringList({"Gym"}));
        // This is Monday 26 January 2026, 47 weeks after 3 March 2025: the copies run on into the
        // next year as far as the window goes, and the slot does not show the year.
        QCOMPARE(SlotTexts(*diary, 1, 26), QStringList({"Gym"}));
        // The copies are unlocked even though the original is locked.
        QCOMPARE(int(diary->DiarySlots[SlotIndex(3, 10)]->Locked), 0);
        unsigned styles = 0;
        page->CalendarDayFontStyle(2025, 3, 17, styles);
        // Bold without underline: the day has an entry but is not today, which is 1 March.
        QCOMPARE(styles, unsigned(TSimpleCalendar::fsBold));

        page->Calendar->SetDate(EncodeDate(2025, 3, 17));
        Click(3, 1);
        // Entries like the current one are cleared from the day on show onwards. The 17th and 24th
        // lose theirs, while the 10th and the original on the 3rd stay.
        page->mDClearAlike->trigger();
        QVERIFY(!diary->DiarySlots[SlotIndex(3, 17)]);
        QVERIFY(!diary->DiarySlots[SlotIndex(3, 24)]);
        QCOMPARE(SlotTexts(*diary, 3, 10), QStringList({"Gym"}));
        QCOMPARE(SlotTexts(*diary, 3, 3), QStringList({"Gym"}));
        QVERIFY(Entry(1)->Text.empty());  // the grid shows the day as it now is

        page->Calendar->SetDate(EncodeDate(2025, 3, 3));
        Click(3, 1);
        page->mDRepeatMonthlyByDate->trigger();
        QCOMPARE(SlotTexts(*diary, 4, 3), QStringList({"Gym"}));
        page->mDRepeatMonthlyByDay->trigger();  // the first Monday: 7 April
        QCOMPARE(SlotTexts(*diary, 4, 7), QStringList({"Gym"}));
    }

    void ButtonsAndGoingToAnEntry() {
        QSignalSpy overdue(page.get(), &TDayPage::OverdueCounted);
        const TDateTime first = page->Calendar->FirstMonth();
        QTest::mouseClick(page->NextMonthButton, Qt::LeftButton);
        QVERIFY(page->Calendar->FirstMonth() > first);
        // The arrows scroll the months without moving the selected date. That is also why no
        // overdue count has been signalled by the end of the three clicks.
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 1));
        QTest::mouseClick(page->PrevMonthButton, Qt::LeftButton);
        QTest::mouseClick(page->PrevMonthButton, Qt::LeftButton);
        // One month forward and two back from March ends at February.
        QCOMPARE(DecodeDate(page->Calendar->FirstMonth()).month, 2);
        QCOMPARE(overdue.count(), 0);

        // An alarm of yesterday... here of 1 March at 08:00, before the clock's 10:00.
        Entry(1)->Text = "Wake";
        Entry(1)->EventType = etAlarm;
        Entry(1)->Time = 800;
        Entry(2)->Text = "Meet";
        Entry(2)->Time = 900;
        // No key is given, so the row number decides which entry is selected.
        page->ShowEvent(2, EncodeDate(2025, 3, 1));
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 1);
        QVERIFY(grid->hasFocus());
        // Only "Wake" counts: it is an alarm at 08:00 and the clock says 10:00. "Meet" is earlier
        // than the clock too, but its type is not alarm.
        QCOMPARE(diary->OverdueCount, 1);
        QVERIFY(overdue.count() >= 1);

        page->Calendar->SetDate(EncodeDate(2025, 6, 9));
        QTest::mouseClick(page->TodayButton, Qt::LeftButton);
        QCOMPARE(page->Calendar->Date(), EncodeDate(2025, 3, 1));

        bool scheduled = false;
        page->SetScheduleHandler([&] { scheduled = true; });
        QVERIFY(page->ScheduleButton->isEnabled());
        QTest::mouseClick(page->ScheduleButton, Qt::LeftButton);
        QVERIFY(scheduled);
    }

    // What a screen reader reads: the grid named by its day, its heading in words, each
    // cell's lock, type, time and text in words, the calendar's arrows by what they do;
    // reading rows past the day's entries makes no entry.
    void ScreenReadersReadTheDayInWords() {
        Entry(1)->Text = "Lunch";
        Entry(1)->Time = 1230;
        Entry(1)->EventType = etAlarm;
        Entry(1)->Locked = 1;
        Entry(2)->Text = "Dentist";
        Entry(2)->EventType = etDone;
        Entry(2)->Time = 930;
        page->Calendar->SetDate(EncodeDate(2025, 3, 5));
        page->Calendar->SetDate(EncodeDate(2025, 3, 1));  // compacted: Dentist comes first
        // Taken after compaction, so that any entry made by the reading below would raise the
        // count.
        const int entries = ListLength(diary->DayList());

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        const QString day = page->ShownDayText();
        QVERIFY(day.contains(QLatin1String("2025")));
        QCOMPARE(table->text(QAccessible::Name), day);
        QCOMPARE(table->text(QAccessible::Description), grid->toolTip());
        const QStringList headings = {"lock", "type", "Time", day};
        for (int col = 0; col < 4; ++col) {
            QAccessibleInterface* heading = table->child(col + 1);  // after the corner
            QCOMPARE(heading->role(), QAccessible::ColumnHeader);
            QCOMPARE(heading->text(QAccessible::Name), headings[col]);
        }
        // The accessible table counts rows from 0 without the heading, so the grid's row is
        // lowered by one.
        const auto cell = [&](int row, int col) {
            return table->tableInterface()->cellAt(row - 1, col)->text(QAccessible::Name);
        };
        const QStringList first = {"", "done", "09:30", "Dentist"};
        const QStringList second = {"locked", "alarm", "12:30", "Lunch"};
        for (int col = 0; col < 4; ++col) {
            QCOMPARE(cell(1, col), first[col]);
            QCOMPARE(cell(2, col), second[col]);
            // Row 23 lies past the day's two entries: it must read as empty and, as the count
            // below confirms, must not be created by being read.
            QCOMPARE(cell(23, col), QString());
        }
        QCOMPARE(ListLength(diary->DayList()), entries);

        // Row 2 is now "Lunch", since compaction put the 09:30 entry before the 12:30 one.
        Entry(2)->EventType = etCanned;
        QCOMPARE(cell(2, 1), QStringLiteral("cancelled"));
        QCOMPARE(QAccessible::queryAccessibleInterface(page->PrevMonthButton)->text(QAccessible::Name),
                 QStringLiteral("previous month"));
        QCOMPARE(QAccessible::queryAccessibleInterface(page->NextMonthButton)->text(QAccessible::Name),
                 QStringLiteral("next month"));
        QCOMPARE(QAccessible::queryAccessibleInterface(page->CalendarHelpButton)->text(QAccessible::Name),
                 QStringLiteral("POMOC"));

        // The calendar tells today, the entries and the days outside the diary in words.
        QCOMPARE(page->Calendar->DayNote(EncodeDate(2025, 3, 1)), QStringLiteral("today, has entries"));
        QCOMPARE(page->Calendar->DayNote(EncodeDate(2025, 3, 2)), QString());
        QCOMPARE(page->Calendar->DayNote(EncodeDate(2024, 3, 2)), QStringLiteral("outside the diary"));
    }

    void PicturesAtBothDensities() {
        for (int i = 0; i < CalendarImageCount; ++i) {
            const QPixmap one = CalendarImagePixmap(i, 1.0);
            const QPixmap two = CalendarImagePixmap(i, 2.0);
            QCOMPARE(one.size(), QSize(16, 16));
            QCOMPARE(two.size(), QSize(32, 32));
            // At double density the picture has 32 pixels a side but still takes up 16 by 16 on
            // screen, which is what the pixel ratio of 2 says.
            QCOMPARE(two.devicePixelRatio(), 2.0);
            const QImage img = one.toImage();
            int opaque = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) opaque += qAlpha(img.pixel(x, y)) > 0;
            // The empty picture must be fully transparent. The others need more than 10 visible
            // pixels, which catches a picture that failed to draw.
            if (i == ciEmpty)
                QCOMPARE(opaque, 0);
            else
                QVERIFY(opaque > 10);
        }
        // The day number in blue: one digit centred, two side by side.
        const QImage seven = DayPagePixmap(7).toImage();
        const QImage seventeen = DayPagePixmap(17).toImage();
        const auto blue = [](const QImage& img, int x, int y) {
            return img.pixelColor(x, y) == QColor(0, 0, 200);
        };
        QVERIFY(blue(seven, 5, 5) && blue(seven, 9, 5));  // top bar of the 7
        // A pair of digits would begin here; a single one is centred and must leave this pixel
        // alone.
        QVERIFY(!blue(seven, 2, 5));
        QVERIFY(blue(seventeen, 2 + 2, 5 + 8));                    // foot of the 1
        QVERIFY(blue(seventeen, 8, 5) && blue(seventeen, 12, 5));  // top of the 7
    }
};

// Makes the QApplication and runs each private slot as a test, with init before it and cleanup
// after it. The moc include below is needed because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(DayPageTest)
#include "day_page_test.moc"
