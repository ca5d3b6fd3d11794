// diary/ui/: the diary's windows: the day page, event operations, alarm pop-ups and
// reminder notes, the schedule window.
//
// The day page, first page of the main window: the month calendar and its buttons
// above the day grid, which shows and edits the entries of the day selected in the
// calendar, and the diary menu that works on the grid's current entry.
#pragma once

#include <QIcon>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "diary/diary_find.h"
#include "diary/entry_key.h"
#include "diary/ui/event_ops.h"
#include "text/date_time.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPainter;
class QSplitter;
class QToolButton;

namespace quimb {

class Diary;
class TCalendarGrid;
class TSimpleCalendar;

class TDayPage : public QWidget {
    Q_OBJECT
  public:
    explicit TDayPage(Diary& diary, QWidget* parent = nullptr);
    ~TDayPage() override;

    Diary& diary() const { return diary_; }

    // ---- Components -------------------------------------------------------
    QWidget* CalendarPanel = nullptr;
    TSimpleCalendar* Calendar = nullptr;
    QToolButton* PrevMonthButton = nullptr;
    QToolButton* NextMonthButton = nullptr;
    QToolButton* TodayButton = nullptr;
    QToolButton* ScheduleButton = nullptr;
    QToolButton* DiaryFindButton = nullptr;
    QToolButton* CalendarHelpButton = nullptr;
    QToolButton* MenuButton = nullptr;
    QSplitter* CalendarSplitter = nullptr;
    TCalendarGrid* CalendarGrid = nullptr;

    // The diary menu and the entry type menu, with their items, are made when first shown
    // (few starts use them): null until then. BuildMenus makes them now.
    void BuildMenus();
    QMenu* pmDiary = nullptr;
    QAction* mDCut = nullptr;
    QAction* mDCopy = nullptr;
    QAction* mDCopyEvent = nullptr;
    QAction* mDPaste = nullptr;
    QAction* mDRepeatWeekly = nullptr;
    QMenu* mDRepeatMonthly = nullptr;
    QAction* mDRepeatMonthlyByDate = nullptr;
    QAction* mDRepeatMonthlyByDay = nullptr;
    QAction* mDClearAlike = nullptr;

    QMenu* pmEventType = nullptr;
    QAction* mEventBlank = nullptr;
    QAction* mEventAlarm = nullptr;
    QAction* mEventTicked = nullptr;
    QAction* mEventCrossed = nullptr;

    // True when the next digit typed in the time column starts a new time.
    bool TimeEntryFresh = true;

    // The current moment; the system clock unless a test sets another.
    std::function<TDateTime()> Clock;

    // ---- Wiring from the main window ---------------------------------------
    // Each of these enables its button.
    void SetScheduleHandler(std::function<void()> handler);
    void SetFindHandler(std::function<void()> handler);
    void SetHelpHandler(std::function<void()> handler);
    // The picture of "DANAS": the tray's calendar page with today's number.
    void SetTodayPicture(const QIcon& picture);
    // A new day began: the calendar's mark of today and the heading's underline move on.
    void TodayChanged();
    // The settings font for the grid; rows become its pixel height + 7 high.
    void SetGridFont(const QFont& font);
    // Ctrl+X, Ctrl+C and Ctrl+V anywhere on the page; true when the key was one of them.
    // While the text editor is open these belong to the editor.
    bool ClipboardKey(const QKeyEvent* event);
    // Ctrl+X (24), Ctrl+C (3), Ctrl+V (22) given as characters; true when handled.
    bool FormKeyPress(int character);
    // Alt+Left and Alt+Right the day before and after, Alt+PgUp and Alt+PgDn the month,
    // Alt+Home today, from anywhere on the page; true when the key was one of them.
    bool DayKey(const QKeyEvent* event);
    // The Menu key or Shift+F10 on the grid: the type menu in the type column, else the
    // diary menu, at the current cell.
    void CalendarGridMenuKey();
    // The day page's part of going to an alarm's entry: the date in the calendar, its
    // day on the grid, the entry's row and column 1 selected and the grid focused. The
    // entry is found by its key, since showing the day compacts it; `row` serves when the
    // entry is gone (or no key is given).
    void ShowEvent(int row, TDateTime date, const EntryKey& entry = {});
    // Selects today in the calendar (after the diary was loaded again).
    void SelectToday();
    // Ends in-place editing in the grid, keeping what was typed.
    void EndEditing();
    // The shown day's list was taken again from its slot (a save, the change of month):
    // the grid and the calendar are drawn anew, the grid shown only for a day of the
    // window as it now is.
    void ShownDayReloaded();
    // Whether the grid shows a day of the diary's window (it is hidden otherwise).
    bool DayInWindow() const;

    // ---- Find ---------------------------------------------------------------
    // Stores the day shown into the diary and gives the calendar's selected date.
    TDateTime PrepareFind();
    // The day found in the calendar, its row's text cell selected and the grid focused.
    void ShowFindHit(const DiaryHit& hit);
    // The grid takes the focus when it shows a day.
    void FocusGrid();

    // ---- The page's behaviour ----------------------------------------------
    void RefreshDay();
    void CalendarChange();
    void CalendarDayFontStyle(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                              unsigned& styles);
    void TodayButtonClick();
    void PrevMonthButtonClick();
    void NextMonthButtonClick();
    void MenuButtonClick();
    void ScheduleButtonClick();
    void DiaryFindButtonClick();

    void CalendarGridDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected,
                              bool focused);
    void CalendarGridSelectCell(int col, int row);
    // One character typed on the grid; true when it was used up here.
    bool CalendarGridKeyPress(char key);
    void CalendarGridKeyDown(int key);
    void CalendarGridDblClick();
    void CalendarGridMouseDown(Qt::MouseButton button, int col, int row, QPoint globalPos);
    QString CalendarGridGetEditText(int col, int row);
    // What a screen reader reads of a cell (row 0: the heading), without making entries.
    QString CalendarGridAccessibleText(int col, int row) const;
    // "Wed, 5 Mar 2025": the day shown, as the heading draws it.
    QString ShownDayText() const;
    void CalendarGridSetEditText(int col, int row, const QString& value);
    void mEventTypeClick(int tag);

    void mDCutCopyClick(bool cut);
    void mDCopyEventClick();
    void mDPasteClick();
    void mDRepeatWeeklyClick();
    void mDRepeatMonthlyByDateClick();
    void mDRepeatMonthlyByDayClick();
    // The common steps of the three repeats: copies of the current row on the dates given.
    using RepeatDates = std::vector<DateParts> (*)(DateParts, const WindowTest&);
    void RepeatEntry(RepeatDates dates);
    void mDClearAlikeClick();

  signals:
    // The overdue alarms were counted again (Diary::OverdueText gives the text).
    void OverdueCounted();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PlaceMonthButtons();
    void ShowGrid(bool on);
    TDateTime Now() const;
    void RepaintCalendar();

    Diary& diary_;
    bool gridHidden_ = false;  // by ShowGrid
    std::function<void()> onSchedule_, onFind_, onHelp_;
};

}  // namespace quimb
