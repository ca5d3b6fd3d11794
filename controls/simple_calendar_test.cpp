#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <vector>

#include "controls/simple_calendar.h"

using namespace quimb;

namespace {

struct StyleCall {
    int year, month, day;
};

}  // namespace

class SimpleCalendarTest : public QObject {
    Q_OBJECT

    // Gives the paint box exactly w x h pixels.
    static void SizePaintBox(TSimpleCalendar& cal, int w, int h) {
        const int f = 2 * cal.frameWidth();
        cal.setMinimumSize(0, 0);
        cal.resize(w + f, h + f);
        cal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cal));
        QCOMPARE(cal.PaintBox()->size(), QSize(w, h));
    }

    static QPoint CellCentre(const TSimpleCalendar& cal, int blockLeft, int blockTop, int column,
                             int row) {
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        return {blockLeft + column * c + c / 2, blockTop + row * r + r / 2};
    }

  private slots:
    void DaysInMonthFollowsLeapRule() {
        QCOMPARE(TSimpleCalendar::DaysInMonth(2000, 2), 29);
        QCOMPARE(TSimpleCalendar::DaysInMonth(2024, 2), 29);
        QCOMPARE(TSimpleCalendar::DaysInMonth(1900, 2), 28);
        QCOMPARE(TSimpleCalendar::DaysInMonth(2100, 2), 28);
        QCOMPARE(TSimpleCalendar::DaysInMonth(2025, 4), 30);
        QCOMPARE(TSimpleCalendar::DaysInMonth(2025, 12), 31);
    }

    void DateAtHitsDayCellsOnly() {
        TSimpleCalendar cal;
        cal.SetDate(EncodeDate(2025, 3, 15));  // 1 March 2025 is a Saturday, 31 days
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        SizePaintBox(cal, 7 * c + 1, 9 * r);
        // Day 31 uses the sixth week row: column 1, row 8.
        QPoint p = CellCentre(cal, 0, 0, 1, 8);
        QCOMPARE(cal.DateAt(p.x(), p.y()), EncodeDate(2025, 3, 31));
        p = CellCentre(cal, 0, 0, 6, 3);
        QCOMPARE(cal.DateAt(p.x(), p.y()), EncodeDate(2025, 3, 1));
        // Cell edges: left and top inside, right and bottom outside.
        QCOMPARE(cal.DateAt(6 * c, 3 * r), EncodeDate(2025, 3, 1));
        QCOMPARE(cal.DateAt(7 * c, 3 * r), 0.0);
        QCOMPARE(cal.DateAt(0, 4 * r), EncodeDate(2025, 3, 2));
        QCOMPARE(cal.DateAt(0, 4 * r - 1), 0.0);  // empty cell before the 1st
        // Title band, day names, empty cells after the 31st.
        QCOMPARE(cal.DateAt(3 * c, 0), 0.0);
        QCOMPARE(cal.DateAt(3 * c, 2 * r + 1), 0.0);
        p = CellCentre(cal, 0, 0, 2, 8);
        QCOMPARE(cal.DateAt(p.x(), p.y()), 0.0);
        QCOMPARE(cal.DateAt(-1, 5 * r), 0.0);
    }

    void LayoutFitsWholeMonthsOnly() {
        TSimpleCalendar cal;
        cal.SetDate(EncodeDate(2025, 3, 15));
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        struct Case {
            int w, h;
            TDateTime end;
        };
        const std::vector<Case> cases = {
            // One row too short for a block: still one month, however wide.
            {40 * c, 9 * r - 1, EncodeDate(2025, 4, 1)},
            // Exactly two blocks side by side.
            {14 * c + 6, 9 * r, EncodeDate(2025, 5, 1)},
            // One pixel narrower: the second block wraps below, where it does not fit.
            {14 * c + 5, 9 * r, EncodeDate(2025, 4, 1)},
            // Two rows of two.
            {14 * c + 6, 18 * r + 6, EncodeDate(2025, 7, 1)},
            // One column, second row one pixel short.
            {7 * c, 18 * r + 5, EncodeDate(2025, 4, 1)},
        };
        for (const Case& k : cases) {
            SizePaintBox(cal, k.w, k.h);
            QCOMPARE(cal.DisplayEnd(), k.end);
        }
        // Two side by side: the second block starts 7C + 6 to the right.
        SizePaintBox(cal, 14 * c + 6, 9 * r);
        const QPoint p = CellCentre(cal, 7 * c + 6, 0, 2, 3);  // 1 April 2025 is a Tuesday
        QCOMPARE(cal.DateAt(p.x(), p.y()), EncodeDate(2025, 4, 1));
        QCOMPARE(cal.DateAt(7 * c + 3, 5 * r), 0.0);  // the gap between the blocks
        // Wrapped below: the next block starts 9R + 6 lower.
        SizePaintBox(cal, 7 * c, 18 * r + 6);
        const QPoint q = CellCentre(cal, 0, 9 * r + 6, 2, 3);
        QCOMPARE(cal.DateAt(q.x(), q.y()), EncodeDate(2025, 4, 1));
        QCOMPARE(cal.DateAt(q.x(), 9 * r + 2), 0.0);
    }

    void StepMonthsCrossesYears() {
        TSimpleCalendar cal;
        int changes = 0;
        cal.SetOnChange([&](QObject*) { ++changes; });
        cal.SetDate(EncodeDate(2024, 1, 20));
        changes = 0;
        cal.StepMonths(-1);
        QCOMPARE(cal.FirstMonth(), EncodeDate(2023, 12, 1));
        cal.StepMonths(1);
        cal.StepMonths(11);
        QCOMPARE(cal.FirstMonth(), EncodeDate(2024, 12, 1));
        cal.StepMonths(1);
        QCOMPARE(cal.FirstMonth(), EncodeDate(2025, 1, 1));
        cal.StepMonths(-25);
        QCOMPARE(cal.FirstMonth(), EncodeDate(2022, 12, 1));
        QCOMPARE(cal.Date(), EncodeDate(2024, 1, 20));
        QCOMPARE(changes, 0);
    }

    void DateWriteMovesDisplayOnlyWhenNeeded() {
        TSimpleCalendar cal;
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        SizePaintBox(cal, 14 * c + 6, 9 * r);
        int changes = 0;
        cal.SetOnChange([&](QObject* sender) {
            QCOMPARE(sender, &cal);
            ++changes;
        });
        cal.SetDate(EncodeDate(2025, 3, 15));
        QCOMPARE(cal.FirstMonth(), EncodeDate(2025, 3, 15));
        cal.SetDate(EncodeDate(2025, 4, 30));  // shown as the second block
        QCOMPARE(DecodeDate(cal.FirstMonth()).month, 3);
        cal.SetDate(EncodeDate(2025, 5, 1));  // not shown
        QCOMPARE(cal.FirstMonth(), EncodeDate(2025, 5, 1));
        cal.SetDate(EncodeDate(2025, 4, 2));  // before the display
        QCOMPARE(cal.FirstMonth(), EncodeDate(2025, 4, 2));
        QCOMPARE(cal.DateRange(), EncodeDate(2025, 4, 2));
        cal.SetDateRange(EncodeDate(2025, 6, 2));  // range writes never move the display
        QCOMPARE(cal.FirstMonth(), EncodeDate(2025, 4, 2));
        cal.SetCalColor(0x00FFFF);  // no notification
        QCOMPARE(changes, 5);
    }

    void ClicksSelectDaysAndNotify() {
        TSimpleCalendar cal;
        cal.SetDate(EncodeDate(2025, 3, 15));
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        SizePaintBox(cal, 7 * c + 1, 9 * r);
        int changes = 0;
        cal.SetOnChange([&](QObject*) { ++changes; });
        QWidget* box = cal.PaintBox();

        // Title band, day names, empty cell: nothing.
        for (const QPoint& p :
             {QPoint(3 * c, r), QPoint(3 * c, 2 * r + r / 2), CellCentre(cal, 0, 0, 0, 3)}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, p);
        }
        QCOMPARE(changes, 0);
        QCOMPARE(cal.Date(), EncodeDate(2025, 3, 15));

        // Any button selects; Shift without AllowRange selects a single day.
        QTest::mouseClick(box, Qt::RightButton, {}, CellCentre(cal, 0, 0, 1, 4));  // 3 March
        QCOMPARE(cal.Date(), EncodeDate(2025, 3, 3));
        QCOMPARE(changes, 1);
        QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, CellCentre(cal, 0, 0, 1, 5));
        QCOMPARE(cal.Date(), EncodeDate(2025, 3, 10));
        QCOMPARE(cal.DateRange(), EncodeDate(2025, 3, 10));
        QCOMPARE(changes, 2);  // the release did nothing
    }

    void AllowRangeDragsOutARange() {
        TSimpleCalendar cal;
        cal.SetDate(EncodeDate(2025, 3, 15));
        cal.SetAllowRange(true);
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        SizePaintBox(cal, 7 * c + 1, 9 * r);
        int changes = 0;
        cal.SetOnChange([&](QObject*) { ++changes; });
        QWidget* box = cal.PaintBox();
        QTest::mousePress(box, Qt::LeftButton, {}, CellCentre(cal, 0, 0, 1, 4));  // 3 March
        QCOMPARE(box->cursor().shape(), Qt::CrossCursor);
        QTest::mouseRelease(box, Qt::LeftButton, {}, CellCentre(cal, 0, 0, 1, 5));  // 10 March
        QCOMPARE(cal.Date(), EncodeDate(2025, 3, 3));
        QCOMPARE(cal.DateRange(), EncodeDate(2025, 3, 10));
        QCOMPARE(changes, 2);
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
        // Shift+press moves only the range end.
        QTest::mousePress(box, Qt::LeftButton, Qt::ShiftModifier, CellCentre(cal, 0, 0, 0, 4));
        QCOMPARE(cal.Date(), EncodeDate(2025, 3, 3));
        QCOMPARE(cal.DateRange(), EncodeDate(2025, 3, 2));
        // Releasing off the days leaves the range as it is.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(3 * c, 0));
        QCOMPARE(cal.DateRange(), EncodeDate(2025, 3, 2));
        QCOMPARE(changes, 3);
    }

    void DrawsSelectionAndAsksStyleForEveryDay() {
        TSimpleCalendar cal;
        cal.SetDate(EncodeDate(2025, 3, 12));
        cal.SetDateRange(EncodeDate(2025, 3, 10));  // Date later than DateRange
        cal.SetCalColor(0x00FFFF);                  // yellow
        std::vector<StyleCall> calls;
        cal.SetDayFontStyle([&](std::uint16_t y, std::uint16_t m, std::uint16_t d, unsigned& s) {
            calls.push_back({y, m, d});
            if (d == 20)
                s |= TSimpleCalendar::fsBold;
        });
        const int c = cal.CellWidth();
        const int r = cal.CellHeight();
        SizePaintBox(cal, 7 * c + 1, 9 * r);
        calls.clear();
        const QImage img = cal.PaintBox()->grab().toImage();
        QCOMPARE(int(calls.size()), 31);
        QCOMPARE(calls.front().year, 2025);
        QCOMPARE(calls.front().month, 3);
        QCOMPARE(calls.back().day, 31);

        const QColor highlight = cal.palette().color(QPalette::Highlight);
        auto cornerOf = [&](int column, int row) {
            return img.pixelColor(column * c + 1, row * r + 1);
        };
        QCOMPARE(cornerOf(1, 5), highlight);           // 10 March
        QCOMPARE(cornerOf(2, 5), highlight);           // 11 March
        QCOMPARE(cornerOf(3, 5), highlight);           // 12 March
        QCOMPARE(cornerOf(0, 5), QColor(Qt::yellow));  // 9 March
        QCOMPARE(cornerOf(4, 5), QColor(Qt::yellow));  // 13 March
        QCOMPARE(img.pixelColor(1, 1), highlight);     // title band

        // A click repaints only the two days involved, asking their styles again.
        calls.clear();
        QTest::mouseClick(cal.PaintBox(), Qt::LeftButton, {}, CellCentre(cal, 0, 0, 6, 3));
        QTest::qWait(1);
        QCoreApplication::processEvents();
        QVERIFY(!calls.empty());
        for (const StyleCall& k : calls) QVERIFY(k.day == 1 || (k.day >= 10 && k.day <= 12));
    }

    // To a screen reader the calendar is a table named by its month whose cells are the
    // days by number, the date, the selection and the owner's note in their description;
    // pressing a cell selects its day as a click does. (That changes are told is seen by
    // the whole-program test: without a screen reader's bridge Qt sends no events.)
    void ScreenReadersReadTheDays() {
        TSimpleCalendar cal;
        cal.SetDate(EncodeDate(2025, 3, 5));
        cal.SetDayNote([](std::uint16_t, std::uint16_t, std::uint16_t d) {
            return d == 5 ? QStringLiteral("today") : QString();
        });
        int changes = 0;
        cal.SetOnChange([&](QObject*) { ++changes; });
        SizePaintBox(cal, 7 * cal.CellWidth() + 1, 9 * cal.CellHeight());

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&cal);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("March 2025"));
        const auto days = [&] {
            QStringList names;
            for (int i = 0; i < table->childCount(); ++i)
                if (table->child(i)->role() == QAccessible::Cell)
                    names << table->child(i)->text(QAccessible::Name);
            return names;
        };
        const auto day = [&](int number) -> QAccessibleInterface* {
            for (int i = 0; i < table->childCount(); ++i) {
                QAccessibleInterface* c = table->child(i);
                if (c->role() == QAccessible::Cell &&
                    c->text(QAccessible::Name) == QString::number(number)) {
                    if (table->indexOfChild(c) != i || c->parent() != table)
                        return nullptr;
                    return c;
                }
            }
            return nullptr;
        };
        QCOMPARE(days().size(), 31);
        QCOMPARE(days().first(), QStringLiteral("1"));
        QCOMPARE(days().last(), QStringLiteral("31"));
        QVERIFY(day(5));
        QCOMPARE(day(5)->text(QAccessible::Description),
                 QStringLiteral("Wednesday 5 March 2025, selected, today"));
        QVERIFY(day(5)->state().selected);
        QCOMPARE(day(6)->text(QAccessible::Description), QStringLiteral("Thursday 6 March 2025"));
        QVERIFY(!day(6)->state().selected);
        // The cell lies where the day is drawn.
        const QRect cell = day(31)->rect();
        QCOMPARE(cal.DateAt(cal.PaintBox()->mapFromGlobal(cell.center()).x(),
                            cal.PaintBox()->mapFromGlobal(cell.center()).y()),
                 EncodeDate(2025, 3, 31));

        // As a table: a row a week, Sunday first; 1 March 2025 is a Saturday.
        QAccessibleTableInterface* grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 7);
        QCOMPARE(grid->rowCount(), 6);
        QCOMPARE(grid->cellAt(0, 6), day(1));
        QVERIFY(!grid->cellAt(0, 0));
        QCOMPARE(grid->cellAt(5, 1), day(31));
        QCOMPARE(grid->columnDescription(3), QStringLiteral("Wednesday"));
        QCOMPARE(grid->selectedCells(), QList<QAccessibleInterface*>{day(5)});
        QAccessibleTableCellInterface* fifth = day(5)->tableCellInterface();
        QVERIFY(fifth && fifth->isSelected());
        QCOMPARE(fifth->rowIndex(), 1);
        QCOMPARE(fifth->columnIndex(), 3);
        QCOMPARE(fifth->table(), table);

        QAccessibleActionInterface* press = day(12)->actionInterface();
        QVERIFY(press);
        press->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(cal.Date(), EncodeDate(2025, 3, 12));
        QCOMPARE(changes, 1);
        QVERIFY(day(12)->state().selected && !day(5)->state().selected);

        cal.StepMonths(1);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("April 2025"));
        QCOMPARE(days().size(), 30);
    }

    void SystemAndPlainColours() {
        QPalette pal;
        QCOMPARE(TSimpleCalendar::ToQColor(0x0000FF, pal), QColor(255, 0, 0));
        QCOMPARE(TSimpleCalendar::ToQColor(0xFF0000, pal), QColor(0, 0, 255));
        QCOMPARE(TSimpleCalendar::ToQColor(0x80000005, pal), pal.color(QPalette::Base));
        QCOMPARE(TSimpleCalendar::ToQColor(0x80000000, pal), pal.color(QPalette::Button));
    }
};

QTEST_MAIN(SimpleCalendarTest)
#include "simple_calendar_test.moc"
