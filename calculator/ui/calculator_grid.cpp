/*
 * Draws the calculator's eight-row stack and turns mouse and keyboard input into row selection,
 * row dragging and calls to the page. The selected row is kept in the calculator; the widget
 * itself holds the colour, the scale and the state of a drag. Painting and hit testing take their
 * geometry from the same helpers, so what is drawn and what is clicked stay in step. A drag runs
 * from press through move to release, which hands the move to the page. Keys the grid has no use
 * for are ignored and so reach the page, its parent.
 */
#include "calculator/ui/calculator_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

#include "calculator/ui/calculator_accessible.h"
#include "calculator/ui/calculator_page.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

// The designed grid: 209 x 237 with a 2-pixel frame; columns 34 and 168 wide, rows 28
// high, a line after every cell.
constexpr int kFrame = 2;
// The label column's share of the inner width, its line included. At the designed size the inner
// width is 205, so ColumnSplit gives 2 + round(206 * 35 / 204) = 37; the label cell covers x 2 to
// 35 and the line is x 36.
constexpr double kLabelShare = 35.0 / 204.0;

}  // namespace

TCalculatorGrid::TCalculatorGrid(TCalculatorPage* page) : QWidget(page), page_(page) {
    setObjectName(QStringLiteral("CalculatorGrid"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself; its first
    // fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive only while a button is held, which is all a drag needs.
    setMouseTracking(false);
    InstallCalculatorAccessibility();
}

// reg counts from X as 0, the reverse of the rows, which count from e as 0.
QString TCalculatorGrid::RegisterText(int reg) const {
    return FromCp1250(page_->calculator().CalcCellText(reg));
}

QString TCalculatorGrid::ModeText() const {
    const Calculator& calc = page_->calculator();
    // Hex is tested first: with both flags set the mode reads as hexadecimal.
    if (calc.HexMode)
        return tr("hexadecimal mode");
    return calc.EngDisplay ? tr("engineering mode") : tr("normal mode");
}

QSize TCalculatorGrid::sizeHint() const {
    return {209, 237};
}

QSize TCalculatorGrid::minimumSizeHint() const {
    return {209, 237};
}

int TCalculatorGrid::Row() const {
    return page_->calculator().SelectedRow;
}

// Rows past either end are clamped, so Up on row 0 asks for -1, gets 0 and returns without a
// repaint or a notice.
void TCalculatorGrid::SelectRow(int row) {
    row = std::clamp(row, 0, RowCount - 1);
    if (row == Row())
        return;
    page_->calculator().SelectedRow = row;
    update();
    NotifyStackSelection(this);
}

void TCalculatorGrid::SetColour(TColor colour) {
    colour_ = colour;
    update();
}

QColor TCalculatorGrid::ValueBackground() const {
    return SettingsColour(colour_, palette());
}

// Changes the text size and the drop mark; the cells follow the widget's own size.
void TCalculatorGrid::SetScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

QRect TCalculatorGrid::Inner() const {
    return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

int TCalculatorGrid::RowTop(int row) const {
    const QRect inner = Inner();
    // The + 1 counts a line after the last row too, which falls in the frame. With an inner height
    // of 233 a row takes 29.25 pixels, so the tops are 2, 31, 61 and so on. Row 8 is a valid
    // argument and gives the end of the last row.
    return inner.top() + int(std::lround(row * (inner.height() + 1) / double(RowCount)));
}

int TCalculatorGrid::ColumnSplit() const {
    const QRect inner = Inner();
    return inner.left() + int(std::lround((inner.width() + 1) * kLabelShare));
}

QRect TCalculatorGrid::CellRect(int col, int row) const {
    const QRect inner = Inner();
    const int top = RowTop(row);
    const int bottom = RowTop(row + 1) - 2;  // the line below the row is not the cell's
    const int split = ColumnSplit();
    if (col == 0)
        return QRect(QPoint(inner.left(), top), QPoint(split - 2, bottom));
    return QRect(QPoint(split, top), QPoint(inner.right() - 1, bottom));
}

// A line between two rows counts as part of the row above it, so there is no dead spot inside the
// frame.
int TCalculatorGrid::RowAt(int y) const {
    const QRect inner = Inner();
    if (y < inner.top() || y > inner.bottom())
        return -1;
    for (int r = 0; r < RowCount; ++r)
        if (y < RowTop(r + 1))
            return r;
    return RowCount - 1;
}

int TCalculatorGrid::ColAt(int x) const {
    const QRect inner = Inner();
    if (x < inner.left() || x > inner.right())
        return -1;
    return x < ColumnSplit() ? 0 : 1;
}

// RowAt gives -1 both above and below the grid; the top is tested first, so that -1 can only mean
// below.
int TCalculatorGrid::DropRow(int y) const {
    if (y < Inner().top())
        return 0;
    const int row = RowAt(y);
    return row < 0 ? RowCount - 1 : row;
}

void TCalculatorGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QColor background = ValueBackground();

    // A sunken frame, as edit fields have.
    p.fillRect(rect(), pal.color(QPalette::Mid));
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    // The lines between the cells show through the gaps the cells leave.
    p.fillRect(Inner(), pal.color(QPalette::Mid));

    const int selected = Row();
    for (int row = 0; row < RowCount; ++row) {
        for (int col = 0; col < ColCount; ++col) {
            const QRect cell = CellRect(col, row);
            const bool isSelected = col == 1 && row == selected;
            QColor fill = col == 0     ? pal.color(QPalette::Button)
                          : isSelected ? pal.color(QPalette::Highlight)
                                       : background;
            QColor ink = col == 0     ? pal.color(QPalette::ButtonText)
                         : isSelected ? pal.color(QPalette::HighlightedText)
                                      : pal.color(QPalette::Text);
            if (col == 0 && row == dragFrom_) {
                // The label being dragged looks pressed.
                fill = pal.color(QPalette::Mid);
            }
            p.fillRect(cell, fill);
            // The page's drawing sets no pen of its own, so the ink has to be set before the call.
            p.setPen(ink);
            page_->CalculatorGridDrawCell(p, col, row, cell);
            if (isSelected && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = cell.adjusted(1, 1, -1, -1);
                focus.backgroundColor = fill;
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
            }
        }
    }

    // No mark while the drop would change nothing. Dragging row 2 to 5 marks RowTop(6) - 1, under
    // row 5; dragging 5 to 2 marks RowTop(2) - 1, above row 2.
    if (dragFrom_ >= 0 && dragTo_ >= 0 && dragTo_ != dragFrom_) {
        // Where the dragged row will go: the edge of the target row away from it.
        const int y = dragTo_ > dragFrom_ ? RowTop(dragTo_ + 1) - 1 : RowTop(dragTo_) - 1;
        const int thickness = std::max(2, int(std::lround(2 * scale_)));
        p.fillRect(QRect(Inner().left(), y - thickness / 2, Inner().width(), thickness),
                   pal.color(QPalette::Highlight));
    }
}

void TCalculatorGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int row = RowAt(pos.y());
    const int col = ColAt(pos.x());
    if (row < 0 || col < 0)
        return;
    // Only a left press on a label arms a drag; mouseMoveEvent decides when it becomes one.
    if (event->button() == Qt::LeftButton && col == 0)
        pressRow_ = row;
    page_->CalculatorGridMouseDown(event->button(), col, row, event->globalPosition().toPoint());
}

void TCalculatorGrid::mouseMoveEvent(QMouseEvent* event) {
    if (pressRow_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const int y = int(event->position().y());
    if (dragFrom_ < 0) {
        // The distance is counted from the middle of the pressed row; leaving the row starts the
        // drag whatever the distance.
        const int pressedAt = (RowTop(pressRow_) + RowTop(pressRow_ + 1)) / 2;
        if (DropRow(y) == pressRow_ && std::abs(y - pressedAt) < QApplication::startDragDistance())
            return;
        dragFrom_ = pressRow_;
        setCursor(Qt::SizeVerCursor);
    }
    const int to = DropRow(y);
    if (to != dragTo_) {
        dragTo_ = to;
        update();
    }
}

void TCalculatorGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int from = dragFrom_;
    const int to = from >= 0 ? DropRow(int(event->position().y())) : -1;
    // Cleared before the page is called, so a repaint that follows the move shows no pressed label
    // and no mark.
    pressRow_ = dragFrom_ = dragTo_ = -1;
    unsetCursor();
    update();
    if (from < 0 || to == from)
        return;
    // The selection stays with the row it was on, as the values move.
    const int selected = Row();
    int follow = selected;
    if (selected == from)
        follow = to;
    else if (from < selected && selected <= to)
        follow = selected - 1;
    else if (to <= selected && selected < from)
        follow = selected + 1;
    // Set before the page moves the values, so that whatever the move redraws finds the selection
    // in its new place. With from 2 and to 5, a selection on 4 goes to 3; with from 5 and to 2,
    // one on 3 goes to 4.
    page_->calculator().SelectedRow = follow;
    page_->CalculatorGridRowMoved(from, to);
}

// Qt sends this in place of the second press, so the press is passed on first to select the row,
// which the recall then reads. pressRow_ stays unset: a double click starts no drag.
void TCalculatorGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int row = RowAt(pos.y());
    const int col = ColAt(pos.x());
    if (row < 0 || col < 0 || event->button() != Qt::LeftButton)
        return;
    page_->CalculatorGridMouseDown(event->button(), col, row, event->globalPosition().toPoint());
    page_->CalculatorGridDblClick();
}

void TCalculatorGrid::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is dropped so that keypad arrows work like the others. Ctrl is tolerated;
    // Shift or Alt sends the key on to the page.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & ~(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
            SelectRow(Row() - 1);
            break;
        case Qt::Key_Down:
            SelectRow(Row() + 1);
            break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            SelectRow(0);
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            SelectRow(RowCount - 1);
            break;
        default:
            // Characters go on to the page, which hands them to the calculator.
            event->ignore();
            return;
    }
    event->accept();
}

void TCalculatorGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The right button opens the menu as it goes down; here only the menu key does.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // A key has no pointer position of its own, so the menu opens on the selected value cell.
        const QRect cell = CellRect(1, Row());
        page_->OpenMenu(mapToGlobal(cell.center()));
    }
    event->accept();
}

// The focus rectangle is painted only while the grid has the focus, so gaining it needs a repaint,
// as losing it does.
void TCalculatorGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // After the grid's own focus event, which Qt sends once this has run.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this, [this] { NotifyStackSelection(this); }, Qt::QueuedConnection);
}

void TCalculatorGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quimb
