/*
 * Draws a grid of months on a child widget and turns clicks and keys into a selected day or range.
 * WalkLayout alone decides which months fit and where; painting, hit testing, partial repaints and
 * the list of days for accessibility tools go through it and DayCell, so they agree without a
 * stored layout. The selection runs between date_ and dateRange_, in either order, while
 * firstMonth_ says where the display begins. A change of selection ends in SelectionChanged and
 * then Notify, so accessibility tools hear of it before the owner does.
 */
#include "controls/simple_calendar.h"

#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/simple_calendar_accessible.h"
#include "text/date_locale.h"
#include "text/date_time.h"
#include "text/text_helpers.h"

namespace quimb {

namespace {

// Floor rounds down below zero too: -0.25 falls in day -1, where a bare cast would put it in day
// 0.
long long WholeDays(TDateTime d) {
    return static_cast<long long>(std::floor(d));
}

// 0 = Sunday .. 6 = Saturday.
int WeekDay(TDateTime d) {
    // Day 0 gives 6, a Saturday, and day 1 gives 0. A negative number has a negative remainder in
    // C++: day -7 gives -1, which the next line lifts to 6.
    long long w = (WholeDays(d) + 6) % 7;
    return int(w < 0 ? w + 7 : w);
}

TDateTime Today() {
    const QDate t = QDate::currentDate();
    return EncodeDate(t.year(), t.month(), t.day());
}

// All four attributes are set outright, so a clear bit also removes a style the base font has.
QFont StyledFont(QFont font, unsigned styles) {
    font.setBold(styles & TSimpleCalendar::fsBold);
    font.setItalic(styles & TSimpleCalendar::fsItalic);
    font.setUnderline(styles & TSimpleCalendar::fsUnderline);
    font.setStrikeOut(styles & TSimpleCalendar::fsStrikeOut);
    return font;
}

unsigned StylesOf(const QFont& font) {
    return (font.bold() ? TSimpleCalendar::fsBold : 0u) |
           (font.italic() ? TSimpleCalendar::fsItalic : 0u) |
           (font.underline() ? TSimpleCalendar::fsUnderline : 0u) |
           (font.strikeOut() ? TSimpleCalendar::fsStrikeOut : 0u);
}

// Text with its top at top, centred in width (the half rounds toward zero).
void CenterText(QPainter& p, int left, int width, const QString& text, int top) {
    // Text wider than its column spills over both sides: 33 pixels in a column of 30 start at -3 /
    // 2 = -1, and TextDontClip lets them show.
    const QFontMetrics fm(p.font());
    const int tw = fm.horizontalAdvance(text);
    p.drawText(QRect(left + (width - tw) / 2, top, tw, fm.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

}  // namespace

// A window-less drawing surface in the original; here a plain child widget that
// hands its paint and mouse events to the calendar.
class TSimpleCalendar::PaintBoxWidget : public QWidget {
  public:
    explicit PaintBoxWidget(TSimpleCalendar* owner) : QWidget(owner), owner_(owner) {}

  protected:
    void paintEvent(QPaintEvent* e) override { owner_->PaintMonths(e); }
    void mousePressEvent(QMouseEvent* e) override {
        // Shift travels as a separate argument because MouseRelease calls the same handler with it
        // forced on.
        owner_->MousePress(e, e->modifiers() & Qt::ShiftModifier);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { owner_->MouseRelease(e); }

  private:
    TSimpleCalendar* owner_;
};

TSimpleCalendar::TSimpleCalendar(QWidget* parent)
    : QFrame(parent), paintBox_(new PaintBoxWidget(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paintBox_);
    // firstMonth_ may hold any day of its month; WalkLayout and MonthsChanged reduce it to year
    // and month.
    date_ = dateRange_ = firstMonth_ = Today();
    // Tab reaches it; a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    // Focus handed to the drawing surface lands on the calendar, which handles the keys and whose
    // hasFocus decides on the focus rectangle.
    paintBox_->setFocusProxy(this);
    InstallCalendarAccessibility();
}

TSimpleCalendar::~TSimpleCalendar() = default;

QWidget* TSimpleCalendar::PaintBox() const {
    return paintBox_;
}

// A column is as wide as four letters in the paint box's font, so the grid grows with that font
// and not with the widget.
int TSimpleCalendar::CellWidth() const {
    return QFontMetrics(paintBox_->font()).horizontalAdvance(QStringLiteral("Wedi"));
}

int TSimpleCalendar::CellHeight() const {
    // The height of "Ag" is the font's line height.
    return QFontMetrics(paintBox_->font()).height() + 1;
}

// Room for one month: seven columns and a pixel at the right edge, by nine rows, which are two for
// the title, one for the day names and six for the weeks.
QSize TSimpleCalendar::sizeHint() const {
    const int f = 2 * frameWidth();
    return {7 * CellWidth() + 1 + f, 9 * CellHeight() + f};
}

int TSimpleCalendar::DaysInMonth(int year, int month) {
    return quimb::DaysInMonth(year, month);
}

QColor TSimpleCalendar::ToQColor(TColor color, const QPalette& pal) {
    // The high bit marks a system colour, looked up by its low byte: 0x80000005 gives Base.
    // Otherwise red is the lowest byte, so 0x00FF0000 is pure blue.
    if (color & 0x80000000u) {
        switch (color & 0xFFu) {
            case 0:
                return pal.color(QPalette::Button);  // scroll bar: the palette has none
            case 1:
                return pal.color(QPalette::Dark);  // desktop
            case 5:
                return pal.color(QPalette::Base);  // window
            case 8:
                return pal.color(QPalette::Text);  // window text
            case 13:
                return pal.color(QPalette::Highlight);
            case 14:
                return pal.color(QPalette::HighlightedText);
            case 15:
                return pal.color(QPalette::Button);  // button face
            case 16:
                return pal.color(QPalette::Mid);  // button shadow
            case 17:
                return pal.color(QPalette::PlaceholderText);  // grey text
            case 18:
                return pal.color(QPalette::ButtonText);
            case 20:
                return pal.color(QPalette::Light);  // button highlight
            case 23:
                return pal.color(QPalette::ToolTipText);
            case 24:
                return pal.color(QPalette::ToolTipBase);
            default:
                return pal.color(QPalette::Window);
        }
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// The first block is visited before any test, so a box too small for a month still shows one.
// After that, month and position advance together; a block that would pass the right edge wraps to
// a new row, and the walk ends when that row would pass the bottom. With c = 30 and r = 15 a block
// takes 210 by 135 pixels, so two abreast need 210 + 6 + 210 = 426 and two rows need 135 + 6 + 135
// = 276.
TDateTime TSimpleCalendar::WalkLayout(const std::function<void(const Block&)>& visit) const {
    const int c = CellWidth();
    const int r = CellHeight();
    const int width = paintBox_->width();
    const int height = paintBox_->height();
    const DateParts first = DecodeDate(firstMonth_);
    Block b{first.year, first.month, 0, 0};
    for (;;) {
        if (visit)
            visit(b);
        if (++b.month > 12) {
            b.month = 1;
            ++b.year;
        }
        b.left += 7 * c + 6;
        if (width < b.left + 7 * c) {
            b.left = 0;
            b.top += 9 * r + 6;
        }
        if (height < b.top + 9 * r)
            break;
    }
    // b has already moved on to the first month that did not fit, so the result is an exclusive
    // end.
    return EncodeDate(b.year, b.month, 1);
}

TDateTime TSimpleCalendar::DisplayEnd() const {
    return WalkLayout(nullptr);
}

// The weekday of the 1st shifts the whole month, below three rows for title and day names. March
// 2025 begins on a Saturday, w = 6: day 1 gives 6, column 6 of row 3; day 2 gives 7, column 0 of
// row 4; day 31 gives 36, column 1 of row 8, the last of the nine rows.
QRect TSimpleCalendar::DayCell(const Block& b, int day) const {
    const int c = CellWidth();
    const int r = CellHeight();
    const int w = WeekDay(EncodeDate(b.year, b.month, 1));
    const int column = (day + w - 1) % 7;
    const int row = (day + w - 1) / 7 + 3;
    return {b.left + column * c, b.top + row * r, c, r};
}

// Both ends count, and either may be the later one, since a drag can run backwards.
bool TSimpleCalendar::InSelection(TDateTime d) const {
    const long long day = WholeDays(d);
    const long long a = WholeDays(date_);
    const long long z = WholeDays(dateRange_);
    return std::min(a, z) <= day && day <= std::max(a, z);
}

void TSimpleCalendar::SetDate(TDateTime x) {
    // firstMonth_ can hold a later day of the same month, so an earlier day already on display may
    // pass this test too; the month drawn is then the same and MonthsChanged stays silent.
    if (x < firstMonth_ || x >= DisplayEnd())
        firstMonth_ = x;
    date_ = dateRange_ = x;
    paintBox_->update();
    // The months are announced before the selection, so a tool told of the selected cell already
    // knows the grid it stands in.
    MonthsChanged();
    SelectionChanged();
    Notify();
}

// Moves the far end alone: date_ keeps its place, and the display does not follow a day outside
// the months shown.
void TSimpleCalendar::SetDateRange(TDateTime x) {
    dateRange_ = x;
    paintBox_->update();
    SelectionChanged();
    Notify();
}

void TSimpleCalendar::SelectionChanged() {
    NotifyCalendarSelection(this);
}

// Only a new first month changes the months shown as the tools know them (a resize that
// shows more months is read afresh when they next ask).
void TSimpleCalendar::MonthsChanged() {
    const DateParts f = DecodeDate(firstMonth_);
    const TDateTime first = EncodeDate(f.year, f.month, 1);
    // shownFirst_ starts at 0, so the first call reports even when the month has not moved.
    if (first == shownFirst_)
        return;
    shownFirst_ = first;
    NotifyCalendarMonths(this);
}

QString TSimpleCalendar::DayNote(TDateTime day) const {
    if (!dayNote_)
        return {};
    const DateParts d = DecodeDate(day);
    return dayNote_(std::uint16_t(d.year), std::uint16_t(d.month), std::uint16_t(d.day));
}

// Built afresh from the paint box's present size on each call, so a resize needs no bookkeeping.
// The days come in rising order, which the row numbering of the accessible table depends on.
std::vector<TSimpleCalendar::ShownDay> TSimpleCalendar::ShownDays() const {
    std::vector<ShownDay> days;
    WalkLayout([&](const Block& b) {
        const int count = DaysInMonth(b.year, b.month);
        for (int n = 1; n <= count; ++n) days.push_back({EncodeDate(b.year, b.month, n), DayCell(b, n)});
    });
    return days;
}

QString TSimpleCalendar::ShownMonthsText() const {
    std::vector<Block> blocks;
    WalkLayout([&](const Block& b) { blocks.push_back(b); });
    const auto name = [](const Block& b) {
        return CalendarMonthName(b.month) + QLatin1Char(' ') + QString::number(b.year);
    };
    if (blocks.empty())
        return {};
    if (blocks.size() == 1)
        return name(blocks.front());
    //: The months the calendar shows, for screen readers: "March 2025 to May 2025".
    return tr("%1 to %2").arg(name(blocks.front()), name(blocks.back()));
}

void TSimpleCalendar::SetCalColor(TColor color) {
    calColor_ = color;
    paintBox_->update();
}

// Counting in months lets a step cross a year in either direction: January 2025 is 24300, one back
// is 24299, and 24299 / 12 = 2024 with remainder 11 gives December 2024. The owner's change
// handler is not called, since the selection stays.
void TSimpleCalendar::StepMonths(int count) {
    const DateParts f = DecodeDate(firstMonth_);
    int months = f.year * 12 + (f.month - 1) + count;
    firstMonth_ = EncodeDate(months / 12, months % 12 + 1, 1);
    paintBox_->update();
    MonthsChanged();
}

TDateTime TSimpleCalendar::DateAt(int x, int y) const {
    TDateTime found = 0;
    WalkLayout([&](const Block& b) {
        // The walk cannot be stopped from inside, so later blocks are skipped once a day is found.
        // A point in a title, a gap or a blank cell leaves found at 0.
        if (found != 0)
            return;
        const int days = DaysInMonth(b.year, b.month);
        for (int n = 1; n <= days; ++n) {
            if (DayCell(b, n).contains(x, y)) {
                found = EncodeDate(b.year, b.month, n);
                return;
            }
        }
    });
    return found;
}

// Days that are not on display add nothing to the region, so the range may reach beyond the months
// shown.
void TSimpleCalendar::RepaintDays(TDateTime from, TDateTime to) {
    const long long lo = WholeDays(std::min(from, to));
    const long long hi = WholeDays(std::max(from, to));
    QRegion region;
    WalkLayout([&](const Block& b) {
        const long long first = WholeDays(EncodeDate(b.year, b.month, 1));
        const int days = DaysInMonth(b.year, b.month);
        for (int n = 1; n <= days; ++n) {
            const long long d = first + n - 1;
            if (d >= lo && d <= hi)
                region += DayCell(b, n);
        }
    });
    // The days are drawn by the paint handler, which redraws only what the region covers.
    if (!region.isEmpty())
        paintBox_->update(region);
}

void TSimpleCalendar::PaintMonths(QPaintEvent* event) {
    QPainter p(paintBox_);
    const int c = CellWidth();
    const int r = CellHeight();
    const QPalette& pal = palette();
    const QColor highlight = pal.color(QPalette::Highlight);
    const QColor highlightText = pal.color(QPalette::HighlightedText);
    const QColor windowText = pal.color(QPalette::Text);
    const QColor body = ToQColor(calColor_, pal);
    const QFont baseFont = paintBox_->font();
    const unsigned baseStyles = StylesOf(baseFont);
    const QRegion& clip = event->region();

    WalkLayout([&](const Block& b) {
        const QRect blockRect(b.left, b.top, 7 * c + 1, 9 * r);
        // Blocks outside the region are skipped whole and days are tested one by one below, so a
        // repaint of a few days asks the style handler about few days.
        if (!clip.intersects(blockRect))
            return;

        // Title band: month name and year in bold.
        p.fillRect(QRect(b.left, b.top, 7 * c + 1, 2 * r), highlight);
        QFont bold = baseFont;
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(highlightText);
        CenterText(p, b.left, 7 * c,
                   CalendarMonthName(b.month) + QLatin1Char(' ') +
                       QString::fromStdString(IntToText(b.year)),
                   b.top + r / 2);

        // Body and day names.
        p.fillRect(QRect(b.left, b.top + 2 * r, 7 * c + 1, 7 * r), body);
        p.setFont(baseFont);
        p.setPen(highlight);
        // The drawn week starts on Sunday, for which CalendarDayName takes 7; columns 1 to 6 pass
        // as they are.
        for (int i = 0; i < 7; ++i)
            CenterText(p, b.left + i * c, c, CalendarDayName(i == 0 ? 7 : i), b.top + 2 * r);

        const int days = DaysInMonth(b.year, b.month);
        for (int n = 1; n <= days; ++n) {
            const QRect cell = DayCell(b, n);
            if (!clip.intersects(cell))
                continue;
            const TDateTime g = EncodeDate(b.year, b.month, n);
            p.setPen(windowText);
            if (InSelection(g)) {
                p.fillRect(cell, highlight);
                p.setPen(highlightText);
            } else {
                p.fillRect(cell, body);
            }
            // The handler gets the base font's own styles by reference and may add or clear bits;
            // without a handler the day keeps them.
            unsigned styles = baseStyles;
            if (dayFontStyle_)
                dayFontStyle_(std::uint16_t(b.year), std::uint16_t(b.month), std::uint16_t(n),
                              styles);
            p.setFont(StyledFont(baseFont, styles));
            CenterText(p, cell.left(), c, QString::number(n), cell.top());
            p.setFont(baseFont);
            // Where the keys act, when they act here.
            if (hasFocus() && WholeDays(g) == WholeDays(date_)) {
                QStyleOptionFocusRect focus;
                focus.initFrom(paintBox_);
                // initFrom has set the rectangle to the whole paint box, so the cell must be put
                // in after it.
                focus.rect = cell;
                focus.backgroundColor = highlight;
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, paintBox_);
            }
        }

        // The line takes the last pixel row of the day names: with r = 15 it lies 44 below the
        // block's top, and the first week starts at 45.
        p.setPen(highlight);
        p.drawLine(b.left + 2, b.top + 3 * r - 1, b.left + 7 * c - 2, b.top + 3 * r - 1);
    });
}

// The day is capped at the target month's length: 31 January 2025 plus 1 gives month count 24301,
// February 2025, and min(31, 28) = 28. A time of day is dropped.
TDateTime TSimpleCalendar::AddMonths(TDateTime date, int count) {
    const DateParts d = DecodeDate(date);
    const int months = d.year * 12 + (d.month - 1) + count;
    const int year = months / 12, month = months % 12 + 1;
    return EncodeDate(year, month, std::min(int(d.day), DaysInMonth(year, month)));
}

void TSimpleCalendar::keyPressEvent(QKeyEvent* event) {
    // Arrows on the numeric pad carry KeypadModifier and must count as plain keys; with another
    // modifier the event goes to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Moves start from date_, not from the far end of a range; SetDate then collapses a range to
    // the one day and brings it into view.
    const TDateTime day = WholeDays(date_);
    TDateTime next = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            next = day - 1;
            break;
        case Qt::Key_Right:
            next = day + 1;
            break;
        case Qt::Key_Up:
            next = day - 7;
            break;
        case Qt::Key_Down:
            next = day + 7;
            break;
        case Qt::Key_PageUp:
            next = AddMonths(day, -1);
            break;
        case Qt::Key_PageDown:
            next = AddMonths(day, 1);
            break;
        case Qt::Key_Home:
            next = Today();
            break;
        default:
            // Returns before accept, so a key not used here can go on to the parent widget.
            QFrame::keyPressEvent(event);
            return;
    }
    event->accept();
    SetDate(next);
}

// PaintMonths draws the focus rectangle while the calendar has the focus, so gaining or losing it
// needs a redraw.
void TSimpleCalendar::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    paintBox_->update();
}

void TSimpleCalendar::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    paintBox_->update();
}

void TSimpleCalendar::MousePress(QMouseEvent* event, bool shift) {
    const QPoint pos = event->position().toPoint();
    const TDateTime d = DateAt(pos.x(), pos.y());
    if (d != 0)
        PressDay(d, allowRange_ && shift);
    if (allowRange_)
        paintBox_->setCursor(Qt::CrossCursor);
}

void TSimpleCalendar::ClickDay(TDateTime day) {
    PressDay(day, false);
}

// The old selection is remembered before it is overwritten, because its days must be redrawn as
// well as the new ones. The display does not follow d, so callers pass a day already shown.
void TSimpleCalendar::PressDay(TDateTime d, bool extend) {
    const TDateTime oldDate = date_;
    const TDateTime oldRange = dateRange_;
    if (extend) {
        dateRange_ = d;
    } else {
        date_ = dateRange_ = d;
    }
    RepaintDays(oldDate, oldRange);
    RepaintDays(date_, dateRange_);
    SelectionChanged();
    Notify();
}

void TSimpleCalendar::MouseRelease(QMouseEvent* event) {
    if (!allowRange_)
        return;
    // A release counts as a press with Shift: pressing on the 3rd and releasing on the 7th selects
    // 3 to 7. A release outside the days keeps the selection as it was.
    MousePress(event, true);
    // Must follow MousePress, which has just set the cross again.
    paintBox_->setCursor(Qt::ArrowCursor);
}

void TSimpleCalendar::Notify() {
    if (onChange_)
        onChange_(this);
}

}  // namespace quimb
