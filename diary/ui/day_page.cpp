/*
 * Runs the day page: a month calendar with buttons above an entry grid, whose painting, keys,
 * clicks and editing arrive here as calls and become changes to the diary's entries. A new
 * calendar date goes through CalendarChange to RefreshDay, which closes the editor, stores and
 * compacts the day held so far, and loads the new one; that order keeps edits in their own day.
 * DisplayedSlot tells which day the loaded list belongs to, and the entry handlers find their
 * entry by the grid's current row. The diary menu's commands end in-place editing before they
 * touch an entry. The menus are built on first use.
 */
#include "diary/ui/day_page.h"

#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/simple_calendar.h"
#include "diary/diary.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/calendar_images.h"
#include "diary/ui/event_ops.h"
#include "diary/ui/time_entry.h"
#include "text/cp1250.h"
#include "text/date_locale.h"

namespace quimb {

namespace {

constexpr int kMinPanelHeight = 141;

QToolButton* NewSpeedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab reaches it; a click leaves the keyboard in the grid.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QAction* NewItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

TDateTime SystemNow() {
    // Date and time come from a single reading; two readings either side of midnight could join
    // the old date to the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return EncodeDate(d.year(), d.month(), d.day()) +
           EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

}  // namespace

TDayPage::TDayPage(Diary& diary, QWidget* parent) : QWidget(parent), diary_(diary) {
    setObjectName(QStringLiteral("DayPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    CalendarSplitter = new QSplitter(Qt::Vertical, this);
    CalendarSplitter->setObjectName(QStringLiteral("CalendarSplitter"));
    CalendarSplitter->setChildrenCollapsible(false);
    outer->addWidget(CalendarSplitter);

    CalendarPanel = new QWidget(CalendarSplitter);
    CalendarPanel->setObjectName(QStringLiteral("CalendarPanel"));
    auto* panelLayout = new QHBoxLayout(CalendarPanel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->setSpacing(4);

    Calendar = new TSimpleCalendar(CalendarPanel);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->SetAllowRange(false);
    // The handler uses CalendarGrid, which is made further down, so the date must not be changed
    // before the constructor gets there.
    Calendar->SetOnChange([this](QObject*) { CalendarChange(); });
    Calendar->SetDayFontStyle([this](std::uint16_t y, std::uint16_t m, std::uint16_t d,
                                     unsigned& styles) { CalendarDayFontStyle(y, m, d, styles); });
    // What the day's number shows by its style, in words.
    Calendar->SetDayNote([this](std::uint16_t y, std::uint16_t m, std::uint16_t d) {
        unsigned styles = 0;
        // Asking the function that sets the styles keeps the words in step with the marks: today
        // with entries reads "today, has entries".
        CalendarDayFontStyle(y, m, d, styles);
        QStringList notes;
        if (styles & TSimpleCalendar::fsUnderline)
            notes << tr("today");
        if (styles & TSimpleCalendar::fsItalic)
            notes << tr("outside the diary");
        if (styles & TSimpleCalendar::fsBold)
            notes << tr("has entries");
        return notes.join(QStringLiteral(", "));
    });
    panelLayout->addWidget(Calendar, 1);

    // The arrows are children of the calendar and sit in no layout; PlaceMonthButtons gives them
    // their places.
    PrevMonthButton = new QToolButton(Calendar);
    PrevMonthButton->setObjectName(QStringLiteral("PrevMonthButton"));
    PrevMonthButton->setArrowType(Qt::LeftArrow);
    NextMonthButton = new QToolButton(Calendar);
    NextMonthButton->setObjectName(QStringLiteral("NextMonthButton"));
    NextMonthButton->setArrowType(Qt::RightArrow);
    // Pictures only: their names are what a screen reader says.
    PrevMonthButton->setAccessibleName(tr("previous month"));
    NextMonthButton->setAccessibleName(tr("next month"));
    for (QToolButton* b : {PrevMonthButton, NextMonthButton}) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(PrevMonthButton, &QToolButton::clicked, this, &TDayPage::PrevMonthButtonClick);
    connect(NextMonthButton, &QToolButton::clicked, this, &TDayPage::NextMonthButtonClick);
    // The calendar is watched for the Home key, and both widgets for size and font changes, which
    // move the month arrows.
    Calendar->installEventFilter(this);
    Calendar->PaintBox()->installEventFilter(this);

    auto* buttons = new QVBoxLayout();
    buttons->setSpacing(2);
    panelLayout->addLayout(buttons);
    TodayButton = NewSpeedButton(CalendarPanel, "TodayButton", tr("DANAS"));
    QFont underlined = TodayButton->font();
    underlined.setUnderline(true);
    TodayButton->setFont(underlined);
    TodayButton->setIcon(CalendarImageIcon(ciCalendarPage));
    ScheduleButton = NewSpeedButton(CalendarPanel, "ScheduleButton", tr("ALARMI"));
    ScheduleButton->setIcon(CalendarImageIcon(ciAlarm));
    DiaryFindButton = NewSpeedButton(CalendarPanel, "DiaryFindButton", tr("NADJI"));
    CalendarHelpButton = NewSpeedButton(CalendarPanel, "CalendarHelpButton", QStringLiteral("?"));
    CalendarHelpButton->setToolTip(tr("POMOC  (F1)"));
    CalendarHelpButton->setAccessibleName(tr("POMOC"));
    MenuButton = NewSpeedButton(CalendarPanel, "MenuButton", tr("TRAZI"));
    for (QToolButton* b :
         {TodayButton, ScheduleButton, DiaryFindButton, CalendarHelpButton, MenuButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    // Enabled once the main window supplies what they open.
    ScheduleButton->setEnabled(false);
    DiaryFindButton->setEnabled(false);
    CalendarHelpButton->setEnabled(false);
    connect(TodayButton, &QToolButton::clicked, this, &TDayPage::TodayButtonClick);
    connect(ScheduleButton, &QToolButton::clicked, this, &TDayPage::ScheduleButtonClick);
    connect(DiaryFindButton, &QToolButton::clicked, this, &TDayPage::DiaryFindButtonClick);
    // The handler is looked up at the click, so it can be set or replaced after this connection is
    // made.
    connect(CalendarHelpButton, &QToolButton::clicked, this, [this] {
        if (onHelp_)
            onHelp_();
    });
    connect(MenuButton, &QToolButton::clicked, this, &TDayPage::MenuButtonClick);

    CalendarGrid = new TCalendarGrid(this);
    CalendarGrid->setObjectName(QStringLiteral("CalendarGrid"));
    CalendarGrid->setToolTip(tr("UNOS: SASTANCI,ZADACI,PODSETNIK ALARMI"));
    // A table's description is its own, not its hint.
    CalendarGrid->setAccessibleDescription(CalendarGrid->toolTip());
    // The grid sits in a holder that keeps its place when the grid is hidden, so that a
    // date outside the window does not hand the whole page to the calendar. Both panes
    // joined the splitter, in this order, when they were made: adding them again would
    // measure them now, polishing the grid before the main window gives it its font.
    auto* gridHolder = new QWidget(CalendarSplitter);
    gridHolder->setObjectName(QStringLiteral("CalendarGridHolder"));
    auto* holderLayout = new QVBoxLayout(gridHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(CalendarGrid);
    CalendarSplitter->setStretchFactor(0, 0);
    CalendarSplitter->setStretchFactor(1, 1);
    // The 4 is the panel layout's top and bottom margins of 2 each. As the splitter's panes cannot
    // collapse, this is the least height the user can drag the calendar to.
    CalendarPanel->setMinimumHeight(std::max(kMinPanelHeight, Calendar->sizeHint().height() + 4));

    PlaceMonthButtons();
}

TDayPage::~TDayPage() = default;

void TDayPage::BuildMenus() {
    if (pmDiary)
        return;
    // A set pmDiary marks both menus as built, so callers can run BuildMenus before each popup at
    // no cost. The page is their parent and deletes them.
    pmDiary = new QMenu(this);
    pmDiary->setObjectName(QStringLiteral("pmDiary"));
    mDCut = NewItem(pmDiary, "mDCut", tr("ISECI"));
    mDCopy = NewItem(pmDiary, "mDCopy", tr("KOPIRAJ"));
    mDCopyEvent = NewItem(pmDiary, "mDCopyEvent", tr("KOPIRAJ"));
    mDPaste = NewItem(pmDiary, "mDPaste", tr("NALEPI"));
    pmDiary->addSeparator();
    mDRepeatWeekly = NewItem(pmDiary, "mDRepeatWeekly", tr("PONAVLJAJ SEDMICNO"));
    mDRepeatMonthly = pmDiary->addMenu(tr("PONAVLJAJ GODISNJE"));
    mDRepeatMonthly->setObjectName(QStringLiteral("mDRepeatMonthly"));
    mDRepeatMonthlyByDate =
        NewItem(mDRepeatMonthly, "mDRepeatMonthlyByDate", tr("PONAVLJAJ PO DATUMU MESECNO"));
    mDRepeatMonthlyByDay =
        NewItem(mDRepeatMonthly, "mDRepeatMonthlyByDay", tr("PONAVLJAJ PO DANIMA MESECNO"));
    mDClearAlike = NewItem(pmDiary, "mDClearAlike", tr("PONISTI ZADATAK"));

    connect(mDCut, &QAction::triggered, this, [this] { mDCutCopyClick(true); });
    connect(mDCopy, &QAction::triggered, this, [this] { mDCutCopyClick(false); });
    connect(mDCopyEvent, &QAction::triggered, this, &TDayPage::mDCopyEventClick);
    connect(mDPaste, &QAction::triggered, this, &TDayPage::mDPasteClick);
    connect(mDRepeatWeekly, &QAction::triggered, this, &TDayPage::mDRepeatWeeklyClick);
    connect(mDRepeatMonthlyByDate, &QAction::triggered, this,
            &TDayPage::mDRepeatMonthlyByDateClick);
    connect(mDRepeatMonthlyByDay, &QAction::triggered, this, &TDayPage::mDRepeatMonthlyByDayClick);
    connect(mDClearAlike, &QAction::triggered, this, &TDayPage::mDClearAlikeClick);
    // The menu works on the grid's entry; with the grid hidden there is none to work on.
    connect(pmDiary, &QMenu::aboutToShow, this, [this] {
        // This is worked out at each showing because the date may have moved since. The top level
        // is enough: the repeat submenu's own action is among these and shuts off the items under
        // it.
        const bool on = DayInWindow();
        for (QAction* a : pmDiary->actions()) a->setEnabled(on);
    });

    pmEventType = new QMenu(this);
    pmEventType->setObjectName(QStringLiteral("pmEventType"));
    mEventBlank = NewItem(pmEventType, "mEventBlank", tr("BEZ ALARMA"));
    mEventAlarm = NewItem(pmEventType, "mEventAlarm", tr("ALARM"));
    mEventTicked = NewItem(pmEventType, "mEventTicked", tr("UREDU"));
    mEventCrossed = NewItem(pmEventType, "mEventCrossed", tr("PONISTI"));
    mEventAlarm->setIcon(CalendarImageIcon(ciAlarm));
    mEventTicked->setIcon(CalendarImageIcon(ciTick));
    mEventCrossed->setIcon(CalendarImageIcon(ciCross));
    // An item's position here is the value mEventTypeClick stores as the entry type: 0 none, 1
    // alarm, 2 done, 3 cancelled. The painting uses the same numbers as picture indexes, so the
    // order must not change.
    const QAction* const items[] = {mEventBlank, mEventAlarm, mEventTicked, mEventCrossed};
    for (int tag = 0; tag < 4; ++tag)
        connect(items[tag], &QAction::triggered, this, [this, tag] { mEventTypeClick(tag); });
}

// ---- Wiring ------------------------------------------------------------------

void TDayPage::SetScheduleHandler(std::function<void()> handler) {
    // An empty handler is allowed and disables the button again; the find and help handlers work
    // the same way.
    onSchedule_ = std::move(handler);
    ScheduleButton->setEnabled(bool(onSchedule_));
}

void TDayPage::SetFindHandler(std::function<void()> handler) {
    onFind_ = std::move(handler);
    DiaryFindButton->setEnabled(bool(onFind_));
}

void TDayPage::SetHelpHandler(std::function<void()> handler) {
    onHelp_ = std::move(handler);
    CalendarHelpButton->setEnabled(bool(onHelp_));
}

void TDayPage::SetTodayPicture(const QIcon& picture) {
    TodayButton->setIcon(picture);
}

void TDayPage::TodayChanged() {
    // Both halves mark today: the calendar underlines the day's number and the grid underlines its
    // heading.
    RepaintCalendar();
    CalendarGrid->Repaint();
}

void TDayPage::SetGridFont(const QFont& font) {
    CalendarGrid->SetGridFont(font);
}

TDateTime TDayPage::Now() const {
    // A Clock that has been set replaces the system time for everything here that asks Now, such
    // as the today button and the overdue count.
    return Clock ? Clock() : SystemNow();
}

bool TDayPage::DayInWindow() const {
    // The window is asked by year and month alone, so all the days of a month get the same answer.
    const DateParts d = DecodeDate(Calendar->Date());
    return diary_.InDiaryWindow(d.year, d.month);
}

void TDayPage::EndEditing() {
    CalendarGrid->EndEditing();
}

void TDayPage::RepaintCalendar() {
    Calendar->PaintBox()->update();
}

void TDayPage::ShownDayReloaded() {
    CalendarGrid->Repaint();
    RepaintCalendar();
    ShowGrid(DayInWindow());
}

// The grid goes with the page unless a day outside the diary's window hid it, and is shown
// here only after such a hiding: shown before the page, it would be polished at once, before
// the main window gives it its font.
void TDayPage::ShowGrid(bool on) {
    if (on && !gridHidden_)
        return;
    // The flag remembers that this method did the hiding, which is the one case where a later call
    // may show the grid.
    gridHidden_ = !on;
    CalendarGrid->setVisible(on);
}

bool TDayPage::ClipboardKey(const QKeyEvent* event) {
    // Shift and the keypad flag are left out, so Ctrl+Shift+C counts as Ctrl+C. Alt is kept in
    // because AltGr can arrive as Ctrl+Alt on Windows and must stay free for typing characters.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::ControlModifier)
        return false;
    // FormKeyPress takes control characters, numbered by the letter's place in the alphabet: X is
    // 24, C is 3 and V is 22.
    switch (event->key()) {
        case Qt::Key_X:
            return FormKeyPress(24);
        case Qt::Key_C:
            return FormKeyPress(3);
        case Qt::Key_V:
            return FormKeyPress(22);
        default:
            return false;
    }
}

bool TDayPage::FormKeyPress(int character) {
    // A false result tells the caller that the key was not used and may travel on.
    if (character != 24 && character != 3 && character != 22)
        return false;
    // In the text editor the keys cut, copy and paste the editor's own text.
    if (CalendarGrid->EditorOpen())
        return false;
    if (character == 24)
        mDCutCopyClick(true);
    if (character == 3)
        mDCutCopyClick(false);
    if (character == 22)
        mDPasteClick();
    return true;
}

void TDayPage::keyPressEvent(QKeyEvent* event) {
    if (ClipboardKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TDayPage::DayKey(const QKeyEvent* event) {
    // Keypad arrows, and on macOS the ordinary arrows too, carry the keypad flag; left in, it
    // would make Alt+Left fail the comparison below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier)
        return false;
    // The time of day is cut off, so the steps below go from whole day to whole day. Loading the
    // new day is left to the calendar's change handler.
    const TDateTime day = DateOf(Calendar->Date());
    switch (event->key()) {
        case Qt::Key_Left:
            Calendar->SetDate(day - 1);
            return true;
        case Qt::Key_Right:
            Calendar->SetDate(day + 1);
            return true;
        case Qt::Key_PageUp:
            Calendar->SetDate(TSimpleCalendar::AddMonths(day, -1));
            return true;
        case Qt::Key_PageDown:
            Calendar->SetDate(TSimpleCalendar::AddMonths(day, 1));
            return true;
        case Qt::Key_Home:
            TodayButtonClick();
            return true;
        default:
            return false;
    }
}

void TDayPage::CalendarGridMenuKey() {
    const int row = CalendarGrid->Row();
    const int col = CalendarGrid->Col();
    if (row < 1)
        return;
    BuildMenus();
    // With no mouse position to go by, the menu opens at the cell's lower left corner. The type
    // column gets the type menu here, whereas a right click opens the diary menu in every column.
    const QPoint at =
        CalendarGrid->viewport()->mapToGlobal(CalendarGrid->CellRect(col, row).bottomLeft());
    (col == dcEventType ? pmEventType : pmDiary)->popup(at);
}

bool TDayPage::eventFilter(QObject* object, QEvent* event) {
    // Home in the calendar is today by the page's clock, as "DANAS" is.
    if (object == Calendar && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the calendar from acting on Home as well. Home with Shift, Ctrl or
        // Alt is not taken and goes on to the calendar.
        if (key->key() == Qt::Key_Home && !(key->modifiers() & ~Qt::KeypadModifier)) {
            TodayButtonClick();
            return true;
        }
    }
    if ((object == Calendar || object == Calendar->PaintBox()) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        PlaceMonthButtons();
    return QWidget::eventFilter(object, event);
}

// The arrows sit in the title band: back at the left of the first month, forward at
// the right of the last month of the first row.
void TDayPage::PlaceMonthButtons() {
    const QWidget* box = Calendar->PaintBox();
    const int c = Calendar->CellWidth();
    const int r = Calendar->CellHeight();
    // The title band is two cells high and the button leaves 2 pixels above and below, within
    // limits of 8 and 20: a cell height of 10 gives 16, while 15 would give 26 and is cut to 20.
    const int side = std::max(8, std::min(2 * r - 4, 20));
    // Counts the months that fit side by side, each 7 cells wide with 6 pixels between them. With
    // cells of 20 a month takes 140 and the next begins at 146, so a second needs a width of 286
    // and a third 432; a box 300 wide holds two. The count never falls below one, even when the
    // box is too narrow.
    int blocks = 1;
    while (box->width() >= blocks * (7 * c + 6) + 7 * c) ++blocks;
    // The buttons' parent is the calendar, not the paint box, so the box's own offset has to be
    // added.
    const QPoint origin = box->geometry().topLeft();
    const int top = origin.y() + std::max(0, (2 * r - side) / 2);
    PrevMonthButton->setGeometry(origin.x() + 2, top, side, side);
    // This is the last pixel column of the last month in the row: in a box at x 0 with two months
    // of 140, 146 + 140 - 1 = 285.
    const int right = origin.x() + (blocks - 1) * (7 * c + 6) + 7 * c - 1;
    NextMonthButton->setGeometry(right - side - 1, top, side, side);
    // The paint box is a sibling and would cover the buttons if it were above them.
    PrevMonthButton->raise();
    NextMonthButton->raise();
}

void TDayPage::ShowEvent(int row, TDateTime date, const EntryKey& entry) {
    Calendar->SetDate(DateOf(date));
    // The refresh stores, compacts and reloads the day, so the entry's row is looked up only
    // afterwards. The row passed in serves when the lookup finds nothing.
    RefreshDay();
    if (const int now = RowOfEntry(diary_.DayList(), entry); now > 0)
        row = now;
    // Row 0 is the heading and cannot be selected, hence the lower limit of 1.
    CalendarGrid->SelectCell(1, std::clamp(row, 1, GridRowCount - 1));
    CalendarGrid->setFocus();
}

TDateTime TDayPage::PrepareFind() {
    CalendarGrid->EndEditing();
    // Refreshing stores the shown day, so the text typed last is in the diary before the caller
    // goes on with the returned date.
    RefreshDay();
    return Calendar->Date();
}

void TDayPage::ShowFindHit(const DiaryHit& hit) {
    // The calendar's change shows the day (a hit on the day shown is already there).
    Calendar->SetDate(EncodeDate(hit.Year, hit.Month, hit.Day));
    CalendarGrid->SelectCell(dcText, hit.Row);
    CalendarGrid->setFocus();
}

void TDayPage::FocusGrid() {
    // Outside the window the grid is hidden and cannot usefully take the keyboard.
    if (DayInWindow())
        CalendarGrid->setFocus();
}

void TDayPage::SelectToday() {
    // The diary's own clock value wins once it has been set; until then the page's clock answers.
    const TDateTime today = diary_.ClockNow > 0 ? diary_.ClockNow : Now();
    Calendar->SetDate(DateOf(today));
}

// ---- The calendar and the buttons ----------------------------------------------

void TDayPage::RefreshDay() {
    // An editor left open would go on writing into a row of the next day.
    CalendarGrid->EndEditing();
    // A slot of NoSlot or above means no day has been loaded yet, so there is nothing to store.
    // Storing must come before DisplayedSlot changes and LoadDay replaces the list, or the edits
    // would be lost or filed under the new day.
    if (diary_.DisplayedSlot < NoSlot) {
        diary_.StoreDay(diary_.DisplayedSlot);
        diary_.CompactDay(diary_.DisplayedSlot);
    }
    const DateParts d = DecodeDate(Calendar->Date());
    // The slot comes from month and day without the year, so 5 March of two different years shares
    // one slot. That is why the grid is hidden below for a date outside the window: it would show
    // entries of another year.
    diary_.DisplayedSlot = std::uint16_t(SlotIndex(d.month, d.day));
    diary_.LoadDay(d.month, d.day);
    // The grid is named by its day, as its heading shows it.
    CalendarGrid->setAccessibleName(ShownDayText());
    CalendarGrid->Repaint();
    // The column is kept, so stepping through the days leaves the cursor in the same kind of
    // field.
    CalendarGrid->SelectCell(CalendarGrid->Col(), 1);
    // Selecting a cell that is already current may bring no selection call, so the flag is set
    // here as well.
    TimeEntryFresh = true;
    ShowGrid(diary_.InDiaryWindow(d.year, d.month));
}

void TDayPage::CalendarChange() {
    CalendarGrid->EndEditing();
    RefreshDay();
    // Counting follows the refresh so that the edits just stored are included.
    diary_.CountOverdue(Now());
    emit OverdueCounted();
}

void TDayPage::CalendarDayFontStyle(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                    unsigned& styles) {
    // The styles are added to those passed in, so marks can combine: today is underlined even when
    // it lies outside the window.
    if (year == diary_.TodayYear && month == diary_.TodayMonth && day == diary_.TodayDay)
        styles |= TSimpleCalendar::fsUnderline;
    // A day outside the window is never bold. Its slot ignores the year, so a filled slot could
    // belong to the same day of another year.
    if (!diary_.InDiaryWindow(year, month)) {
        styles |= TSimpleCalendar::fsItalic;
    } else if (month >= 1 && month <= 12 && day >= 1 && day <= 32 &&
               diary_.DiarySlots[SlotIndex(month, day)]) {
        styles |= TSimpleCalendar::fsBold;
    }
}

void TDayPage::TodayButtonClick() {
    Calendar->SetDate(DateOf(Now()));
    // The refresh runs even when the calendar already stands on today, so the shown day is stored
    // and reloaded either way.
    RefreshDay();
}

void TDayPage::PrevMonthButtonClick() {
    Calendar->StepMonths(-1);
}
void TDayPage::NextMonthButtonClick() {
    Calendar->StepMonths(1);
}

void TDayPage::MenuButtonClick() {
    BuildMenus();
    pmDiary->popup(QCursor::pos());
}

void TDayPage::ScheduleButtonClick() {
    if (!onSchedule_)
        return;
    // The day is stored and read back before the handler runs, so that it starts from the latest
    // entries. The repaint is needed because the list has been loaded anew.
    diary_.StoreDay(diary_.DisplayedSlot);
    const DateParts d = DecodeDate(Calendar->Date());
    diary_.LoadDay(d.month, d.day);
    CalendarGrid->Repaint();
    onSchedule_();
}

void TDayPage::DiaryFindButtonClick() {
    if (onFind_)
        onFind_();
}

// ---- The grid ------------------------------------------------------------------

void TDayPage::CalendarGridDrawCell(QPainter& p, int col, int row, const QRect& rect, bool, bool) {
    // The clip and the fonts set below would otherwise carry over into the next cell painted.
    p.save();
    p.setClipRect(rect);
    // An inset of 1 lets the 16-pixel picture sit centred in the default row height of 18.
    const QPointF picturePos(rect.left() + 1, rect.top() + 1);
    const QRect textRect = rect.adjusted(2, 2, 0, 0);
    const auto drawText = [&](const QString& text, bool bold, bool underline) {
        QFont f = p.font();
        f.setBold(bold);
        f.setUnderline(underline);
        p.setFont(f);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    if (row == 0) {
        switch (col) {
            case dcLocked:
                DrawCalendarImage(p, ciPadlock, picturePos);
                break;
            case dcEventType:
                DrawCalendarImage(p, ciAlarm, picturePos);
                break;
            case dcTime:
                drawText(tr("Time"), true, false);
                break;
            default: {
                const QString text = ShownDayText();
                // The heading goes by the diary's clock value, while the calendar's underline goes
                // by the diary's separate today fields.
                const bool today = DateOf(diary_.ClockNow) == DateOf(Calendar->Date());
                drawText(text, true, today);
                break;
            }
        }
    } else {
        // Every painted row makes sure its entry exists.
        const TEvents* e = diary_.GetEntry(row);
        switch (col) {
            case dcLocked:
                if (e->Locked)
                    DrawCalendarImage(p, ciPadlock, picturePos);
                break;
            case dcEventType:
                // The type doubles as the picture index: 1 alarm, 2 tick, 3 cross. Type 0 must be
                // kept out, since picture 0 is the padlock.
                if (e->EventType >= 1 && e->EventType <= 3)
                    DrawCalendarImage(p, e->EventType, picturePos);
                break;
            case dcTime:
                drawText(QString::fromLatin1(TimeText(e->Time)), true, false);
                break;
            default:
                drawText(FromCp1250(e->Text), false, false);
                break;
        }
    }
    p.restore();
}

QString TDayPage::ShownDayText() const {
    const DateParts d = DecodeDate(Calendar->Date());
    return DateText(QDate(d.year, d.month, d.day), u"ddd, d MMM yyyy");
}

QString TDayPage::CalendarGridAccessibleText(int col, int row) const {
    if (row == 0) {
        switch (col) {
            case dcLocked:
                return tr("lock");
            case dcEventType:
                return tr("type");
            case dcTime:
                return tr("Time");
            default:
                return ShownDayText();
        }
    }
    // Rows past the day's entries are empty; reading them makes no entry.
    const TEvents* e = diary_.DayList();
    // Row 1 is the head of the list. Asking for row 3 of a day with two entries takes two steps
    // and ends on null, which reads as empty.
    for (int r = 1; e && r < row; ++r) e = e->Next.get();
    if (!e)
        return {};
    switch (col) {
        case dcLocked:
            return e->Locked ? tr("locked") : QString();
        case dcEventType:
            switch (e->EventType) {
                case etAlarm:
                    return tr("alarm");
                case etDone:
                    return tr("done");
                case etCanned:
                    return tr("cancelled");
                default:
                    return {};
            }
        case dcTime:
            return QString::fromLatin1(TimeText(e->Time));
        default:
            return FromCp1250(e->Text);
    }
}

void TDayPage::CalendarGridSelectCell(int, int) {
    // The flag is handed to TimeColumnKey with each key and comes back updated, so a half-typed
    // time in one cell must not carry over to the next.
    TimeEntryFresh = true;
}

// A true result means the character is used up here; false lets it travel on. Row 0 means there is
// no current cell and nothing to change.
bool TDayPage::CalendarGridKeyPress(char key) {
    const int row = CalendarGrid->Row();
    if (row < 1)
        return false;
    TEvents* e = diary_.GetEntry(row);
    switch (CalendarGrid->Col()) {
        case dcLocked:
            if (key != ' ')
                return false;
            e->Locked ^= 1;
            break;
        case dcEventType:
            if (key != ' ')
                return false;
            // Space steps through the types in the order of the type menu: 0, 1, 2, 3 and back to
            // 0.
            e->EventType = e->EventType == 3 ? 0 : std::uint8_t(e->EventType + 1);
            break;
        case dcTime: {
            const TimeKeyResult r = TimeColumnKey(e->Time, TimeEntryFresh, key);
            CalendarGrid->Repaint();
            if (!r.consumed)
                return false;
            // Time and flag are written only for a key the time column accepts; a refused key
            // leaves both as they were.
            e->Time = r.time;
            TimeEntryFresh = r.fresh;
            break;
        }
        default:
            // An entry begun by typing is an alarm unless its type is changed.
            if (static_cast<unsigned char>(key) >= 32 && e->Text.empty() && e->EventType == 0) {
                // Control characters below 32 do not count as typing. The cast matters where char
                // is signed: letters above 127 would be negative there and fail the test. An entry
                // that has text or a type already keeps its type.
                e->EventType = etAlarm;
                CalendarGrid->Repaint();
            }
            return false;  // the key goes on to the editor
    }
    CalendarGrid->Repaint();
    return true;
}

void TDayPage::CalendarGridKeyDown(int key) {
    if (key != Qt::Key_Delete)
        return;
    const int row = CalendarGrid->Row();
    if (row < 1)
        return;
    TEvents* e = diary_.GetEntry(row);
    const int col = CalendarGrid->Col();
    // With the editor open, Delete belongs to the text being edited and must not wipe the whole
    // field.
    if (col == dcText && CalendarGrid->EditorOpen())
        return;
    // Only the field of the current column is reset; the rest of the entry stays.
    ResetField(*e, col);
    CalendarGrid->Repaint();
}

void TDayPage::CalendarGridDblClick() {
    const int row = CalendarGrid->Row();
    if (row < 1)
        return;
    TEvents* e = diary_.GetEntry(row);
    switch (CalendarGrid->Col()) {
        case dcLocked:
            e->Locked ^= 1;
            CalendarGrid->Repaint();
            break;
        case dcEventType:
            BuildMenus();
            // popup returns at once, and the choice arrives later in mEventTypeClick, which looks
            // up the current row again.
            pmEventType->popup(QCursor::pos());
            break;
        case dcTime:
            e->Time = QuarterUp(e->Time);
            // The time has changed under any half-finished typing, so the next key starts a new
            // time.
            TimeEntryFresh = true;
            CalendarGrid->Repaint();
            break;
        default:
            break;
    }
}

void TDayPage::CalendarGridMouseDown(Qt::MouseButton button, int col, int row, QPoint globalPos) {
    if (row < 1 || button != Qt::RightButton)
        return;
    // The menu's commands act on the grid's current cell, so the clicked cell has to become
    // current before the menu opens.
    CalendarGrid->SelectCell(col, row);
    BuildMenus();
    pmDiary->popup(globalPos);
}

QString TDayPage::CalendarGridGetEditText(int col, int row) {
    if (col != dcText || row < 1)
        return {};
    // Entry text is held in code page 1250 and the editor works in Unicode, so it is converted
    // here and converted back in CalendarGridSetEditText.
    return FromCp1250(diary_.GetEntry(row)->Text);
}

void TDayPage::CalendarGridSetEditText(int col, int row, const QString& value) {
    if (col != dcText || row < 1)
        return;
    // Characters the file cannot hold are replaced as they enter the entry.
    diary_.GetEntry(row)->Text = CleanEntryText(ToCp1250(value));
}

void TDayPage::mEventTypeClick(int tag) {
    const int row = CalendarGrid->Row();
    if (row < 1)
        return;
    diary_.GetEntry(row)->EventType = std::uint8_t(tag);
    CalendarGrid->Repaint();
}

// ---- The diary menu ------------------------------------------------------------

void TDayPage::mDCutCopyClick(bool cut) {
    // Closing the editor puts the typed text into the entry, so the copy includes it.
    CalendarGrid->EndEditing();
    const int row = CalendarGrid->Row();
    // The menu disables its items outside the window, but the keyboard shortcuts come here without
    // passing the menu, so the test is repeated.
    if (row < 1 || !DayInWindow())
        return;
    TEvents* e = diary_.GetEntry(row);
    const int col = CalendarGrid->Col();
    // The field goes to the clipboard before a cut resets it; the other order would copy the
    // emptied field.
    QGuiApplication::clipboard()->setText(FromCp1250(FieldClipText(*e, col)));
    if (cut) {
        ResetField(*e, col);
        CalendarGrid->Repaint();
    }
}

void TDayPage::mDCopyEventClick() {
    CalendarGrid->EndEditing();
    const int row = CalendarGrid->Row();
    if (row < 1 || !DayInWindow())
        return;
    QGuiApplication::clipboard()->setText(FromCp1250(EntryClipText(*diary_.GetEntry(row))));
}

void TDayPage::mDPasteClick() {
    CalendarGrid->EndEditing();
    const int row = CalendarGrid->Row();
    if (row < 1 || !DayInWindow())
        return;
    // The clipboard may hold characters that code page 1250 lacks; they are replaced here, before
    // the text reaches the entry.
    const std::string clip = ToCp1250(QGuiApplication::clipboard()->text());
    // The column goes along with the text, so the same clipboard can be treated differently in
    // each field.
    PasteIntoEntry(*diary_.GetEntry(row), CalendarGrid->Col(), clip);
    CalendarGrid->Repaint();
}

void TDayPage::RepeatEntry(RepeatDates dates) {
    CalendarGrid->EndEditing();
    const int row = CalendarGrid->Row();
    if (row < 1 || !DayInWindow())
        return;
    // The three repeat commands differ only in the date rule they pass. The rule gets the start
    // date and this test, so it can keep to months the diary holds.
    const auto inWindow = [this](int y, int m) { return diary_.InDiaryWindow(y, m); };
    AddCopies(diary_, *diary_.GetEntry(row), dates(DecodeDate(Calendar->Date()), inWindow));
    // Days that received a copy may have had no entries before and now need their bold mark.
    RepaintCalendar();
}

void TDayPage::mDRepeatWeeklyClick() {
    RepeatEntry(WeeklyRepeatDates);
}

void TDayPage::mDRepeatMonthlyByDateClick() {
    RepeatEntry(MonthlyByDateRepeatDates);
}

void TDayPage::mDRepeatMonthlyByDayClick() {
    RepeatEntry(MonthlyByDayRepeatDates);
}

void TDayPage::mDClearAlikeClick() {
    CalendarGrid->EndEditing();
    const int row = CalendarGrid->Row();
    if (row < 1 || !DayInWindow())
        return;
    const TEvents* e = diary_.GetEntry(row);
    // The text is passed as a copy because the shown entry can itself be among those cleared,
    // which would change the text while it is still being compared. For the same reason e must not
    // be used after this call.
    ClearAlike(diary_, Calendar->Date(), e->Time, std::string(e->Text));
    CalendarGrid->Repaint();
    // Days whose entries were cleared may lose their bold mark.
    RepaintCalendar();
}

}  // namespace quimb
