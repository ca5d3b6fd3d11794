/*
 * Presents the calendar to accessibility tools as a table of day cells, though the days are
 * painted and not widgets. A factory builds the calendar's interface, which makes a cell object
 * for a day on request, registers it with Qt and keeps its id in days_ by whole day number. A cell
 * holds its date and asks the calendar for position, selection and note at each call, so it
 * follows scrolling and resizing. The calendar calls the notify functions when its selection or
 * first month changes; the one for months also drops the cells of days gone from view.
 */
#include "controls/simple_calendar_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cmath>
#include <vector>

#include "controls/simple_calendar.h"
#include "text/date_locale.h"
#include "text/date_time.h"

namespace quimb {

namespace {

// Sunday first, as the calendar draws its columns.
QString WeekDayName(int column) {
    return CalendarDayName(column == 0 ? 7 : column, QLocale::LongFormat);
}

// Dates that differ only in their time of day share one key, so a day has a single cell.
long long DayKey(TDateTime d) {
    return static_cast<long long>(std::floor(d));
}

// "Wednesday 5 March 2025".
QString LongDate(TDateTime d) {
    const DateParts p = DecodeDate(d);
    //: A day for screen readers: the day of the week, the day, the month, the year.
    return QCoreApplication::translate("quimb::TSimpleCalendar", "%1 %2 %3 %4")
        .arg(WeekDayName(DayOfWeek(d) - 1))
        .arg(p.day)
        .arg(CalendarMonthName(p.month))
        .arg(p.year);
}

// Where a day shown sits in the table: each month shown begins a row, each Sunday too;
// the columns are the days of the week, Sunday first, as drawn.
struct DayPlace {
    TDateTime date;
    int row, column;
};

// A 1st that is a Sunday opens one row, not two, as the conditions are joined. March 2025 begins
// on a Saturday: the 1st is at row 0, column 6, the 2nd at row 1, column 0, the 31st at row 5,
// column 1, and Tuesday 1 April opens row 6 at column 2. This needs the days in rising order, as
// ShownDays gives them.
std::vector<DayPlace> Places(const TSimpleCalendar* calendar) {
    std::vector<DayPlace> places;
    int row = -1;
    for (const TSimpleCalendar::ShownDay& d : calendar->ShownDays()) {
        const int column = DayOfWeek(d.date) - 1;
        if (row < 0 || DecodeDate(d.date).day == 1 || column == 0)
            ++row;
        places.push_back({d.date, row, column});
    }
    return places;
}

// The result points into the vector passed in, so the caller must keep that vector alive; null
// means the day is not shown.
const DayPlace* PlaceOf(const std::vector<DayPlace>& places, TDateTime day) {
    for (const DayPlace& p : places)
        if (DayKey(p.date) == DayKey(day))
            return &p;
    return nullptr;
}

// One day of the calendar: a cell of the table, pressed as a click on it is.
class CalendarDayAccessible : public QAccessibleInterface,
                              public QAccessibleActionInterface,
                              public QAccessibleTableCellInterface {
  public:
    CalendarDayAccessible(TSimpleCalendar* calendar, TDateTime day)
        : calendar_(calendar), day_(day) {}

    TDateTime Day() const { return day_; }

    bool isValid() const override { return calendar_; }
    // A day has no QObject behind it, so CalendarAccessible::Day has to register the cell itself,
    // and indexOfChild uses the null to tell a cell from a widget.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return calendar_ ? calendar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(calendar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!calendar_)
            return {};
        // The name is the bare number; the full date, the selection and the owner's note come with
        // the description, so the note handler runs when that is read.
        if (t == QAccessible::Name)
            return QString::number(DecodeDate(day_).day);
        if (t != QAccessible::Description)
            return {};
        QString description = LongDate(day_);
        if (calendar_->InSelection(day_))
            description += QCoreApplication::translate("quimb::TSimpleCalendar", ", selected");
        if (const QString note = calendar_->DayNote(day_); !note.isEmpty())
            description += QStringLiteral(", ") + note;
        return description;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        // Cells are in the paint box's coordinates, so that widget does the mapping to the screen,
        // not the calendar, whose frame offsets it.
        const QRect cell = Cell();
        if (cell.isNull())
            return {};
        const QWidget* box = calendar_->PaintBox();
        return QRect(box->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // calendar_ is a QPointer and turns null when the calendar is destroyed, so a cell still
        // held by then reports itself invalid.
        if (!calendar_) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = calendar_->InSelection(day_);
        // A cell object may outlast its day's time on display; it then has no rectangle and says
        // it is invisible.
        if (Cell().isNull() || !calendar_->isVisible())
            s.invisible = true;
        if (!calendar_->isEnabled())
            s.disabled = true;
        return s;
    }

    // The bases lie at different addresses within the object, so the pointer must be cast to the
    // very base asked for before it becomes void*.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A day out of view is not pressed, since ClickDay would select it without bringing it
        // into view. Otherwise the press reaches the owner's change handler as a mouse click does.
        if (calendar_ && name == pressAction() && !Cell().isNull())
            calendar_->ClickDay(day_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return calendar_ && calendar_->InSelection(day_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The weekday alone gives the column, so this also holds for a hidden day; the row depends on
    // the months shown and is -1 then.
    int columnIndex() const override { return DayOfWeek(day_) - 1; }
    int rowIndex() const override {
        if (!calendar_)
            return -1;
        const std::vector<DayPlace> places = Places(calendar_);
        const DayPlace* place = PlaceOf(places, day_);
        return place ? place->row : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // The day's cell while it is shown, else a null rectangle.
    QRect Cell() const {
        if (!calendar_)
            return {};
        for (const TSimpleCalendar::ShownDay& d : calendar_->ShownDays())
            if (DayKey(d.date) == DayKey(day_))
                return d.cell;
        return {};
    }

    QPointer<TSimpleCalendar> calendar_;
    TDateTime day_;
};

// The calendar: its arrow buttons (child widgets), then one cell for each day shown; as a
// table, a row for each week of each month shown and a column for each day of the week.
class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit CalendarAccessible(TSimpleCalendar* calendar)
        : QAccessibleWidget(calendar, QAccessible::Table) {}
    ~CalendarAccessible() override {
        // Deleting by id both removes the cell from Qt's registry and frees it.
        for (QAccessible::Id id : std::as_const(days_)) QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because the constructor takes nothing but a TSimpleCalendar.
    TSimpleCalendar* Calendar() const { return static_cast<TSimpleCalendar*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins; without one the months shown serve as the name, which is
        // why NotifyCalendarMonths sends NameChanged.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Calendar()->ShownMonthsText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override {
        return int(Others().size() + Calendar()->ShownDays().size());
    }
    QAccessibleInterface* child(int index) const override {
        // Widgets come first and days after them, an order that childCount, child and indexOfChild
        // must share. With two buttons and March 2025 shown there are 33 children: index 2 is the
        // 1st and index 32 the 31st.
        const QList<QWidget*> others = Others();
        if (index < 0)
            return nullptr;
        if (index < others.size())
            return QAccessible::queryAccessibleInterface(others[index]);
        const std::vector<TSimpleCalendar::ShownDay> days = Calendar()->ShownDays();
        const std::size_t i = std::size_t(index - others.size());
        return i < days.size() ? Day(days[i].date) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const QList<QWidget*> others = Others();
        // Cells are matched by day, not by pointer; a day no longer shown gives -1.
        if (child->role() == QAccessible::Cell && !child->object()) {
            const auto* cell = dynamic_cast<const CalendarDayAccessible*>(child);
            if (!cell)
                return -1;
            const TDateTime day = cell->Day();
            const std::vector<TSimpleCalendar::ShownDay> days = Calendar()->ShownDays();
            for (std::size_t i = 0; i < days.size(); ++i)
                if (DayKey(days[i].date) == DayKey(day))
                    return int(others.size() + qsizetype(i));
            return -1;
        }
        // An interface without an object casts to null, which the list does not hold, so the
        // result is -1.
        return int(others.indexOf(qobject_cast<QWidget*>(child->object())));
    }

    // The selected day, as the calendar's current cell.
    QAccessibleInterface* focusChild() const override { return Day(Calendar()->Date()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // ---- The table ---------------------------------------------------------------
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        for (const DayPlace& p : Places(Calendar()))
            if (p.row == row && p.column == column)
                return Day(p.date);
        return nullptr;  // a blank before the first or after the last day of a month
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        // Goes over the days shown, so the part of a selection that is out of view is left out.
        for (const TSimpleCalendar::ShownDay& d : Calendar()->ShownDays())
            if (Calendar()->InSelection(d.date))
                cells.append(Day(d.date));
        return cells;
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < 7 ? WeekDayName(column) : QString();
    }
    // The month the row belongs to.
    QString rowDescription(int row) const override {
        // Each month opens a new row, so no row mixes two months and the first day found settles
        // the answer.
        for (const DayPlace& p : Places(Calendar())) {
            if (p.row == row) {
                const DateParts d = DecodeDate(p.date);
                return CalendarMonthName(d.month) + QLatin1Char(' ') + QString::number(d.year);
            }
        }
        return {};
    }
    // Selection is kept by day: rows and columns are reported as unselected even when all their
    // days are selected, and requests to select them are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    int rowCount() const override {
        const std::vector<DayPlace> places = Places(Calendar());
        // Rows never decrease along the list, so the last day has the highest index.
        return places.empty() ? 0 : places.back().row + 1;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The cell of a day, made when first asked for and kept while the day is shown.
    QAccessibleInterface* Day(TDateTime day) const {
        // A day that is not on display gets a cell too: focusChild may ask for the selected day
        // after StepMonths has moved it out of view.
        const long long key = DayKey(day);
        if (const auto found = days_.constFind(key); found != days_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new CalendarDayAccessible(Calendar(), day);
        // Registering hands the cell to Qt and yields the id through which it is found again and
        // deleted.
        days_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // Cells of days no longer shown are let go.
    void ForgetHiddenDays() {
        // This runs from NotifyCalendarMonths, so after a resize that hides months their cells
        // stay until the first month changes.
        QSet<long long> shown;
        for (const TSimpleCalendar::ShownDay& d : Calendar()->ShownDays()) shown.insert(DayKey(d.date));
        for (auto it = days_.begin(); it != days_.end();) {
            if (shown.contains(it.key())) {
                ++it;
            } else {
                // The id must be read before erase drops the entry; erase returns the next
                // position, so this branch has no ++it.
                QAccessible::deleteAccessibleInterface(it.value());
                it = days_.erase(it);
            }
        }
    }

  private:
    // The child widgets a user works (the month arrows); the drawing surface is no control.
    QList<QWidget*> Others() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Menus or dialogs parented to the calendar are windows and do not count as its
            // children here.
            if (w && !w->isWindow() && w != Calendar()->PaintBox())
                list.append(w);
        }
        return list;
    }

    // Mutable because const queries such as child and cellAt create cells.
    mutable QHash<long long, QAccessible::Id> days_;
};

// Qt asks with the object's class name and then with those of its base classes, so a subclass of
// the calendar can end here too. Null leaves the object to other factories.
QAccessibleInterface* CalendarFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TSimpleCalendar::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new CalendarAccessible(static_cast<TSimpleCalendar*>(object));
    return nullptr;
}

// Another factory could answer for this calendar, so role and object are checked before the
// static_cast; on null the callers send nothing.
CalendarAccessible* InterfaceOf(TSimpleCalendar* calendar) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(calendar);
    return iface && iface->role() == QAccessible::Table && iface->object() == calendar
               ? static_cast<CalendarAccessible*>(iface)
               : nullptr;
}

}  // namespace

void InstallCalendarAccessibility() {
    // A function-local static is initialised once, however many calendars are built.
    static const bool installed = [] {
        QAccessible::installFactory(&CalendarFactory);
        return true;
    }();
    (void)installed;
}

void NotifyCalendarSelection(TSimpleCalendar* calendar) {
    // With no tool listening, a change of date creates no interface and no cells.
    if (!QAccessible::isActive())
        return;
    CalendarAccessible* iface = InterfaceOf(calendar);
    if (!iface)
        return;
    // The event names the cell of Date(), also when it was the far end of the range that moved.
    QAccessibleEvent event(iface->Day(calendar->Date()), QAccessible::Selection);
    QAccessible::updateAccessibility(&event);
}

void NotifyCalendarMonths(TSimpleCalendar* calendar) {
    if (!QAccessible::isActive())
        return;
    CalendarAccessible* iface = InterfaceOf(calendar);
    if (!iface)
        return;
    // Hidden cells go before the events are sent, as a tool may answer these by walking the
    // children.
    iface->ForgetHiddenDays();
    QAccessibleEvent name(calendar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent children(calendar, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&children);
}

}  // namespace quimb
