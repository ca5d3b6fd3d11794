#include "diary/ui/calendar_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

#include "diary/diary.h"
#include "diary/ui/day_page.h"
#include "diary/ui/event_ops.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

const char* const kOriginalText = "quimbOriginalText";
const char* const kEditRow = "quimbEditRow";

// Shows in the editor exactly what the entry will hold: characters Windows-1250
// cannot hold become "?", line breaks and the byte 26 become blanks.
class EntryTextValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const QString clean = FromCp1250(CleanEntryText(ToCp1250(input)));
        if (clean != input) {
            input = clean;
            pos = std::min<int>(pos, int(input.size()));
        }
        return Acceptable;
    }
};

// The key as the grid's key handlers see it: one 8-bit character, 0 for none.
char KeyChar(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace)
        return '\b';
    const QString text = e->text();
    if (text.isEmpty())
        return 0;
    const char16_t u = text.at(0).unicode();
    if (u < 128)
        return char(u);
    const std::string bytes = ToCp1250(text);
    return bytes.empty() ? '?' : bytes[0];
}

}  // namespace

// ---- Model -----------------------------------------------------------------

int TCalendarGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridRowCount - 1;
}

int TCalendarGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridColCount;
}

// The cells are painted straight from the diary; the model only names them for
// accessibility tools (a display text would be drawn by the heading's base class).
QVariant TCalendarGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole || !index.isValid())
        return {};
    return Grid()->Page()->CalendarGridAccessibleText(index.column(), index.row() + 1);
}
QVariant TCalendarGridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::AccessibleTextRole || o != Qt::Horizontal)
        return {};
    return Grid()->Page()->CalendarGridAccessibleText(section, 0);
}

const TCalendarGrid* TCalendarGridModel::Grid() const {
    return static_cast<const TCalendarGrid*>(QObject::parent());
}

Qt::ItemFlags TCalendarGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == dcText)
        f |= Qt::ItemIsEditable;  // in-place editing in the text only
    return f;
}

// ---- Grid ------------------------------------------------------------------

TCalendarGrid::TCalendarGrid(TDayPage* page) : QTableView(page), page_(page) {
    // Hidden before the model comes: a shown row heading measures every row's contents
    // for its width when the model is set.
    verticalHeader()->hide();
    setHorizontalHeader(new TCalendarGridHeader(this));
    setModel(new TCalendarGridModel(this));
    setItemDelegate(new TCalendarGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    const int widths[GridColCount] = {18, 19, 38, GridTextColumnWidth};
    for (int c = 0; c < GridColCount; ++c) horizontalHeader()->resizeSection(c, widths[c]);
    // A column the user widens or narrows gives its width to, or takes it from, the text.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (section != dcText)
            FitTextColumn();
    });
}

// The rows and the time column take their measures from the grid's font when it is first
// shown, unless SetGridFont came before: the main window gives the user's font at once, and
// measuring the inherited one first would load a bold face for nothing.
bool TCalendarGrid::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !fontSet_)
        SetGridFont(font());
    return QTableView::event(event);
}

void TCalendarGrid::FitTextColumn() {
    int others = 0;
    for (int c = 0; c < GridColCount; ++c)
        if (c != dcText)
            others += horizontalHeader()->sectionSize(c);
    const int width = std::max(GridTextColumnWidth, viewport()->width() - others);
    if (horizontalHeader()->sectionSize(dcText) != width)
        horizontalHeader()->resizeSection(dcText, width);
}

// Both the grid's and its viewport's resizing arrive here (a scroll bar that comes or
// goes changes only the viewport).
void TCalendarGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitTextColumn();
}

// A text cut short by its column shows whole as the cell's hint; elsewhere the grid's own.
bool TCalendarGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && index.column() == dcText) {
        const QString text = page_->CalendarGridGetEditText(dcText, index.row() + 1);
        // What shows of the cell: a column wider than the window is cut at its edge.
        const QRect cell = visualRect(index).intersected(viewport()->rect());
        if (fontMetrics().horizontalAdvance(text) > cell.width() - 4) {
            QToolTip::showText(help->globalPos(), text, viewport(), cell);
            return true;
        }
    }
    QToolTip::showText(help->globalPos(), toolTip(), viewport());
    return true;
}

int TCalendarGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int TCalendarGrid::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void TCalendarGrid::SelectCell(int col, int row) {
    if (row < 1 || row >= GridRowCount || col < 0 || col >= GridColCount)
        return;
    setCurrentIndex(model()->index(row - 1, col));
}

QRect TCalendarGrid::CellRect(int col, int row) const {
    if (row == 0) {
        const QHeaderView* h = horizontalHeader();
        return {h->sectionViewportPosition(col), 0, h->sectionSize(col), h->height()};
    }
    return visualRect(model()->index(row - 1, col));
}

bool TCalendarGrid::EditorOpen() const {
    return state() == QAbstractItemView::EditingState;
}

QWidget* TCalendarGrid::OpenEditor(bool selectAll) {
    const QModelIndex idx = currentIndex();
    if (!idx.isValid() || idx.column() != dcText)
        return nullptr;
    if (!EditorOpen())
        edit(idx);
    QWidget* ed = indexWidget(idx);
    if (auto* le = qobject_cast<QLineEdit*>(ed)) {
        if (selectAll) {
            le->selectAll();
        } else {
            le->deselect();
            le->end(false);
        }
    }
    return ed;
}

void TCalendarGrid::EndEditing() {
    if (!EditorOpen())
        return;
    if (QWidget* ed = indexWidget(currentIndex())) {
        commitData(ed);
        closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
}

void TCalendarGrid::Repaint() {
    viewport()->update();
    horizontalHeader()->viewport()->update();
    TellCurrentCell();
}

// What a key did to the current cell is read out: its new words are told (a cell newly
// made current is told by the view itself, as the focus).
void TCalendarGrid::TellCurrentCell() {
    if (!QAccessible::isActive() || !currentIndex().isValid())
        return;
    const QModelIndex current = currentIndex();
    const QString text = model()->data(current, Qt::AccessibleTextRole).toString();
    const bool changed = current == toldCell_ && text != toldText_;
    toldCell_ = current;
    toldText_ = text;
    if (!changed)
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TCalendarGrid::SetGridFont(const QFont& f) {
    fontSet_ = true;
    setFont(f);
    horizontalHeader()->setFont(f);
    rowHeight_ = QFontInfo(f).pixelSize() + 7;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(rowHeight_);
    // The time column was laid out for a small font: it grows to hold "00:00" in bold.
    QFont bold = f;
    bold.setBold(true);
    // As wide as a time or the column's heading, whichever is wider in the language shown.
    const QFontMetrics boldMetrics(bold);
    const int timeWidth =
        std::max(boldMetrics.horizontalAdvance(QStringLiteral("00:00")),
                 boldMetrics.horizontalAdvance(QCoreApplication::translate("quimb::TDayPage", "Time"))) +
        5;
    if (horizontalHeader()->sectionSize(dcTime) < timeWidth)
        horizontalHeader()->resizeSection(dcTime, timeWidth);
    Repaint();
}

void TCalendarGrid::keyPressEvent(QKeyEvent* event) {
    if (page_->ClipboardKey(event))
        return;
    if (event->key() == Qt::Key_Delete) {
        page_->CalendarGridKeyDown(event->key());
        event->accept();
        return;
    }
    const char ch = KeyChar(event);
    const bool printable = ch != 0 && static_cast<unsigned char>(ch) >= 32;
    if (ch != 0 && Row() > 0) {
        if (page_->CalendarGridKeyPress(ch)) {
            event->accept();
            return;
        }
        if (printable && Col() == dcText) {
            // Typing over the text cell opens the editor on the whole text; the key
            // then goes to the editor.
            if (QWidget* ed = OpenEditor(true))
                QCoreApplication::sendEvent(ed, event);
            event->accept();
            return;
        }
        if (printable) {
            event->accept();  // nothing else takes characters here
            return;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Col() == dcText &&
        Row() > 0) {
        OpenEditor(false);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TCalendarGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        const QModelIndex idx = indexAt(event->position().toPoint());
        if (idx.isValid())
            page_->CalendarGridMouseDown(event->button(), idx.column(), idx.row() + 1,
                                         event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TCalendarGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        page_->CalendarGridDblClick();
}

void TCalendarGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The right button opens the menus as it goes down; here only the keyboard does.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        page_->CalendarGridMenuKey();
}

void TCalendarGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    TellCurrentCell();  // notes the new cell's words
    if (current.isValid())
        page_->CalendarGridSelectCell(current.column(), current.row() + 1);
}

void TCalendarGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (hint == QAbstractItemDelegate::RevertModelCache && editor) {
        // Escape: the entry goes back to the text it had when editing began.
        const int row = editor->property(kEditRow).toInt();
        if (row > 0)
            page_->CalendarGridSetEditText(dcText, row, editor->property(kOriginalText).toString());
    }
    QTableView::closeEditor(editor, hint);
    Repaint();
}

// ---- Heading ---------------------------------------------------------------

TCalendarGridHeader::TCalendarGridHeader(TCalendarGrid* grid)
    : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setStretchLastSection(false);
    setMinimumSectionSize(4);
}

// The table takes only the height; measuring every section's contents, as the base class
// does for the width, would cost the start a fair share of its layout.
QSize TCalendarGridHeader::sizeHint() const {
    return {length(), grid_->RowHeight()};
}

void TCalendarGridHeader::paintSection(QPainter* painter, const QRect& rect,
                                       int logicalIndex) const {
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    grid_->Page()->CalendarGridDrawCell(*painter, logicalIndex, 0, rect, false, false);
    painter->restore();
}

// ---- Cells and the in-place editor -------------------------------------------

TCalendarGridDelegate::TCalendarGridDelegate(TCalendarGrid* grid)
    : QStyledItemDelegate(grid), grid_(grid) {}

void TCalendarGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    const QPalette& pal = option.palette;
    painter->save();
    painter->fillRect(option.rect,
                      selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    painter->setFont(grid_->font());
    painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    grid_->Page()->CalendarGridDrawCell(*painter, index.column(), index.row() + 1, option.rect,
                                        selected, focused);
    painter->restore();
    if (focused) {
        QStyleOptionFocusRect fo;
        fo.initFrom(grid_);
        fo.rect = option.rect.adjusted(1, 1, -1, -1);
        fo.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
        grid_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fo, painter, grid_);
    }
}

QWidget* TCalendarGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    if (index.column() != dcText)
        return nullptr;
    auto* le = new QLineEdit(parent);
    le->setFrame(false);
    le->setFont(grid_->font());
    le->setValidator(new EntryTextValidator(le));
    le->installEventFilter(const_cast<TCalendarGridDelegate*>(this));
    const int row = index.row() + 1;
    le->setProperty(kEditRow, row);
    // Every change goes into the entry at once.
    connect(le, &QLineEdit::textEdited, grid_, [this, row](const QString& text) {
        grid_->Page()->CalendarGridSetEditText(dcText, row, text);
    });
    return le;
}

void TCalendarGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* le = qobject_cast<QLineEdit*>(editor);
    if (!le)
        return;
    const QString text = grid_->Page()->CalendarGridGetEditText(index.column(), index.row() + 1);
    le->setText(text);
    le->setProperty(kOriginalText, text);
}

void TCalendarGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // The entry already holds every change (see createEditor).
}

void TCalendarGridDelegate::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

bool TCalendarGridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const char ch = KeyChar(key);
        // The grid's key rule sees the editor's characters too: the first letter typed
        // into an empty entry makes it an alarm.
        if (ch != 0 && static_cast<unsigned char>(ch) >= 32 &&
            !(key->modifiers() & Qt::ControlModifier))
            grid_->Page()->CalendarGridKeyPress(ch);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace quimb
