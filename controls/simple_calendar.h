// The month calendar at the top of the diary page: as many whole months as fit,
// side by side and then in further rows, one selected day or range, and a hook
// through which the owner styles each day number.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "text/date_time.h"

namespace quimb {

// A 32-bit colour: 0x00BBGGRR, or 0x80000000 + n for system colour n.
using TColor = std::uint32_t;

class TSimpleCalendar : public QFrame {
    Q_OBJECT
  public:
    // Font style bits, as the settings store them.
    enum : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    using TDayFontStyle = std::function<void(std::uint16_t year, std::uint16_t month,
                                             std::uint16_t day, unsigned& styles)>;
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TSimpleCalendar(QWidget* parent = nullptr);
    ~TSimpleCalendar() override;

    bool AllowRange() const { return allowRange_; }
    void SetAllowRange(bool on) { allowRange_ = on; }

    TDateTime Date() const { return date_; }
    // Moves the display to the date's month unless that day is already shown.
    void SetDate(TDateTime date);
    TDateTime DateRange() const { return dateRange_; }
    void SetDateRange(TDateTime date);

    TColor CalColor() const { return calColor_; }
    void SetCalColor(TColor color);

    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }
    void SetDayFontStyle(TDayFontStyle handler) { dayFontStyle_ = std::move(handler); }
    // What a screen reader says of a day after its date ("today", "has entries"); asked
    // only when an accessibility tool reads the day.
    using TDayNote =
        std::function<QString(std::uint16_t year, std::uint16_t month, std::uint16_t day)>;
    void SetDayNote(TDayNote handler) { dayNote_ = std::move(handler); }
    QString DayNote(TDateTime day) const;

    // Moves the first month shown; the selection stays.
    void StepMonths(int count);
    static int DaysInMonth(int year, int month);
    // The same day count months away, the last day of a shorter month where it has none.
    static TDateTime AddMonths(TDateTime date, int count);

    // The day whose cell holds the point (paint-box coordinates), or 0.
    TDateTime DateAt(int x, int y) const;
    // Redraws the days between from and to, both included, in either order.
    void RepaintDays(TDateTime from, TDateTime to);
    // A click on the day: it alone becomes the selection, and the owner is told.
    void ClickDay(TDateTime day);

    // The days shown, in order, each with its cell (paint-box coordinates).
    struct ShownDay {
        TDateTime date;
        QRect cell;
    };
    std::vector<ShownDay> ShownDays() const;
    // The months shown: "March 2025", or "March 2025 to May 2025".
    QString ShownMonthsText() const;
    bool InSelection(TDateTime d) const;

    // A day within the first month shown (only its year and month count).
    TDateTime FirstMonth() const { return firstMonth_; }
    // The day after the last day of the last month that fits.
    TDateTime DisplayEnd() const;
    int CellWidth() const;
    int CellHeight() const;
    // The drawing surface that fills the client area; mouse positions are its own.
    QWidget* PaintBox() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QColor ToQColor(TColor color, const QPalette& palette);

  protected:
    // With the focus: the arrows move the day (up and down a week), PgUp and PgDn the
    // month, Home goes to today.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class PaintBoxWidget;
    friend class PaintBoxWidget;

    struct Block {
        int year, month, left, top;
    };
    // Calls visit(block) for each month block that fits, in order; returns the day after
    // the last day of the last block.
    TDateTime WalkLayout(const std::function<void(const Block&)>& visit) const;
    QRect DayCell(const Block& block, int day) const;
    // Tells accessibility tools that the selection or the months shown changed.
    void SelectionChanged();
    void MonthsChanged();

    void PaintMonths(QPaintEvent* event);
    void MousePress(QMouseEvent* event, bool shift);
    // A press on a day: it becomes the selection, or its far end when extending.
    void PressDay(TDateTime day, bool extend);
    void MouseRelease(QMouseEvent* event);
    void Notify();

    PaintBoxWidget* paintBox_;
    bool allowRange_ = false;
    TDateTime date_;
    TDateTime dateRange_;
    TDateTime firstMonth_;
    TColor calColor_ = 0x80000005;
    TNotifyEvent onChange_;
    TDayFontStyle dayFontStyle_;
    TDayNote dayNote_;
    TDateTime shownFirst_ = 0;  // the first month told to accessibility tools
};

}  // namespace quimb
