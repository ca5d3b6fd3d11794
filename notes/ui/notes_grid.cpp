/*
 * Shows the page's table in a QTableView and turns typing and dragging into changes of the stored
 * rows. The model keeps the heading at row 0 and the cells from column 1, so a Qt index is one
 * lower than the table's number in both directions. Typed text passes a validator in the line
 * edit, then setData stores it and emits Edited. Code that changes the rows in place must call
 * RowsChanged afterwards, because the views know only the row count last announced. Keys, clicks
 * and changes of the current cell are handed on to the page.
 */
#include "notes/ui/notes_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>
#include <algorithm>

#include "notes/ui/notes_page.h"
#include "settings/user_settings.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

// A cell holds no line break, and no TAB but in the last column, which keeps the
// rest of a long line, TABs and all: anything else would split the line into other
// cells when it is read back.
std::string CleanCell(std::string text, int column) {
    // Each character is replaced by one space, so the length stays: "a\tb" becomes "a b" in a
    // column before the last and is kept as it is in the last one.
    for (char& c : text)
        if (c == '\r' || c == '\n' || (c == '\t' && column < kNoteColumns))
            c = ' ';
    return text;
}

// Refuses nothing: it rewrites the input to what setData would store, so the user sees the final
// text while typing.
class CellValidator : public QValidator {
  public:
    CellValidator(int column, QObject* parent) : QValidator(parent), column_(column) {}
    State validate(QString& input, int& pos) const override {
        const QString clean = FromCp1250(CleanCell(ToCp1250(input), column_));
        if (clean != input) {
            input = clean;
            // The clean text can be shorter, as a surrogate pair becomes one "?", so the caret is
            // held within it.
            pos = std::min<int>(pos, int(input.size()));
        }
        return Acceptable;
    }

  private:
    int column_;
};

}  // namespace

// ---- Model -----------------------------------------------------------------

void TNotesGridModel::RowsChanged() {
    // The heading row must exist: without it the count below would be -1.
    if (rows_.empty())
        rows_.resize(1);
    const int now = int(rows_.size()) - 1;
    // rows_ has already changed here, so shownRows_ plays the part of the row count towards Qt,
    // and it has to change between the begin and end calls. With 2 body rows shown and rows_ grown
    // to 5, now is 4 and rows 2 to 3 are announced as new.
    if (now > shownRows_) {
        beginInsertRows({}, shownRows_, now - 1);
        shownRows_ = now;
        endInsertRows();
    } else if (now < shownRows_) {
        beginRemoveRows({}, now, shownRows_ - 1);
        shownRows_ = now;
        endRemoveRows();
    }
    // Without body rows there is no valid index to name, and only the headings are announced.
    if (shownRows_ > 0)
        emit dataChanged(index(0, 0), index(shownRows_ - 1, kNoteColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kNoteColumns - 1);
}

void TNotesGridModel::SetRows(Table rows) {
    rows_ = std::move(rows);
    RowsChanged();
}

void TNotesGridModel::MoveColumn(int from, int to) {
    if (from == to || from < 1 || to < 1 || from > kNoteColumns || to > kNoteColumns)
        return;
    // The heading row is rotated too, so a heading travels with its column. Moving column 2 to 4
    // turns A B C D into A C D B: the columns between shift by one and none is lost.
    for (TableRow& row : rows_) {
        if (from < to)
            std::rotate(row.begin() + from, row.begin() + from + 1, row.begin() + to + 1);
        else
            std::rotate(row.begin() + to, row.begin() + from, row.begin() + from + 1);
    }
    RowsChanged();
    emit Edited();
}

void TNotesGridModel::MoveRow(int from, int to) {
    const int n = int(rows_.size());
    // Row 0 is refused at both ends, so the heading cannot become a body row, nor a body row the
    // heading.
    if (from == to || from < 1 || to < 1 || from >= n || to >= n)
        return;
    if (from < to)
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    else
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    // The views are told before Edited goes out, so its listeners meet a grid that already shows
    // the new order.
    RowsChanged();
    emit Edited();
}

int TNotesGridModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of a cell as well; a table has none, so a valid parent gets 0.
    return parent.isValid() ? 0 : shownRows_;
}

int TNotesGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kNoteColumns;
}

QVariant TNotesGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const std::size_t row = std::size_t(index.row()) + 1;
    // While RowsChanged announces a removal, rows_ is already shorter than the count the views
    // hold, so an index can be valid and still lie past the end.
    if (!index.isValid() || row >= rows_.size())
        return {};
    return FromCp1250(rows_[row][std::size_t(index.column()) + 1]);
}

bool TNotesGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::size_t row = std::size_t(index.row()) + 1;
    if (role != Qt::EditRole || !index.isValid() || row >= rows_.size())
        return false;
    const int column = index.column() + 1;
    // Cleaned here as well, so that a value which did not come through the validator is stored by
    // the same rules.
    rows_[row][std::size_t(column)] = CleanCell(ToCp1250(value.toString()), column);
    emit dataChanged(index, index);
    emit Edited();
    return true;
}

QVariant TNotesGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < kNoteColumns && !rows_.empty())
        return FromCp1250(rows_[0][std::size_t(section) + 1]);
    return QString();  // the fixed column is empty
}

Qt::ItemFlags TNotesGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// ---- Editor -------------------------------------------------------------------

QWidget* TNotesGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    // The line edit is the validator's parent and deletes it along with itself.
    line->setValidator(new CellValidator(index.column() + 1, line));
    return line;
}

void TNotesGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

// ---- Grid ------------------------------------------------------------------------

TNotesGrid::TNotesGrid(TNotesPage* page, QWidget* parent)
    : QTableView(parent), page_(page), model_(new TNotesGridModel(this)) {
    widths_.fill(kDefaultColWidth);
    setModel(model_);
    setItemDelegate(new TNotesGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // editing only on request
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setShowGrid(true);

    QHeaderView* top = horizontalHeader();
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setStretchLastSection(false);
    top->setMinimumSectionSize(0);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView* left = verticalHeader();
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setMinimumSectionSize(1);
    for (QHeaderView* h : {top, left}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setSectionsMovable(true);  // rows and columns move by their fixed cells
        h->setFirstSectionMovable(true);
    }
    connect(top, &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { SectionMoved(Qt::Horizontal, from, to); });
    connect(left, &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { SectionMoved(Qt::Vertical, from, to); });
    connect(top, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // The sizes that ApplyWidths sets come back through this signal too and are ignored; a
        // size from the user is limited to what 16 bits hold.
        if (!applyingWidths_ && column >= 0 && column < kNoteColumns)
            widths_[std::size_t(column)] = std::uint16_t(std::clamp(size, 0, 0xffff));
    });
    ApplyWidths();
    SetGridFont(font());
}

int TNotesGrid::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

int TNotesGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void TNotesGrid::SetCurrent(int col, int row) {
    // index gives an invalid index for a cell outside the body, so a request for row 0 or past the
    // end leaves the current cell alone.
    const QModelIndex i = model_->index(row - 1, col - 1);
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void TNotesGrid::SelectCell(int col, int row) {
    SetCurrent(col, row);
}

CellRange TNotesGrid::Selection() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {Col(), Row(), Col(), Row()};
    // Starts inside out, with the left edge at the last column and the right edge at the first, so
    // that the first cell sets all four sides. Cells at column 2, row 3 and column 4, row 5 give
    // Left 2, Top 3, Right 4, Bottom 5.
    CellRange r{kNoteColumns, RowCount(), 1, 1};
    for (const QModelIndex& i : selected) {
        r.Left = std::min(r.Left, i.column() + 1);
        r.Right = std::max(r.Right, i.column() + 1);
        r.Top = std::min(r.Top, i.row() + 1);
        r.Bottom = std::max(r.Bottom, i.row() + 1);
    }
    return r;
}

void TNotesGrid::SetColWidths(const std::array<std::uint16_t, kNoteColumns>& widths) {
    widths_ = widths;
    ApplyWidths();
}

void TNotesGrid::ApplyWidths() {
    // While this is set, the resize signals do not write back to widths_; otherwise a size the
    // header had adjusted would replace the page's own.
    applyingWidths_ = true;
    for (int c = 0; c < kNoteColumns; ++c)
        horizontalHeader()->resizeSection(c, widths_[std::size_t(c)]);
    applyingWidths_ = false;
}

void TNotesGrid::SetGridFont(const QFont& font) {
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    rowHeight_ = SettingsRowHeight(font);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    horizontalHeader()->setFixedHeight(rowHeight_);
    verticalHeader()->setFixedWidth(rowHeight_);
}

bool TNotesGrid::EditorOpen() const {
    return state() == QAbstractItemView::EditingState;
}

QWidget* TNotesGrid::StartEditing(bool replace) {
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return nullptr;
    // With an editor already open only its selection changes, and what was typed so far is kept.
    if (!EditorOpen())
        edit(i);
    QWidget* editor = indexWidget(i);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (replace) {
            line->selectAll();
        } else {
            line->deselect();
            line->end(false);
        }
    }
    return editor;
}

void TNotesGrid::EndEditing() {
    if (!EditorOpen())
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // The text must be committed before the editor closes, since closing with NoHint does not
        // store it. The commit goes through setData and so also emits Edited.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TNotesGrid::keyPressEvent(QKeyEvent* event) {
    if (!EditorOpen()) {
        // The page has the first say on a key, but only while no editor is open; a key it takes
        // goes no further.
        if (page_->NotesGridKeyDown(event)) {
            event->accept();
            return;
        }
        const QString text = event->text();
        // Codes below 32 and 127 are control characters such as TAB, Enter and Delete; they come
        // with a text too but must not open an editor.
        const bool typing = !text.isEmpty() && text.at(0).unicode() >= 32 &&
                            text.at(0).unicode() != 127 &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typing) {
            // Typing over a cell starts editing it with what is typed.
            if (QWidget* editor = StartEditing(true))
                QCoreApplication::sendEvent(editor, event);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TNotesGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    // The page hears of the press before the view moves the current cell; 0, 0 stands for a press
    // outside the cells.
    page_->NotesGridMouseDown(event->button(), i.isValid() ? i.column() + 1 : 0,
                              i.isValid() ? i.row() + 1 : 0);
    // The base class does not see the right button, so a selection is still there when the menu
    // opens.
    if (event->button() == Qt::RightButton) {
        event->accept();  // the menu comes with the context menu event
        return;
    }
    QTableView::mousePressEvent(event);
}

void TNotesGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        page_->NotesGridDblClick();
}

void TNotesGrid::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (EditorOpen())
        return;  // the editor has its own
    // A menu asked for by key has no useful mouse position, so the page places it at the cell.
    if (event->reason() == QContextMenuEvent::Mouse)
        page_->pmNotes->popup(event->globalPos());
    else
        page_->NotesGridMenuAtCell();
}

void TNotesGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);  // closes an open editor, keeping its text
    if (current.isValid())
        page_->NotesGridSelectCell(current.column() + 1, current.row() + 1);
}

void TNotesGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // TAB in the editor moves on without editing the next cell: that is on request only.
    QTableView::closeEditor(editor, hint == QAbstractItemDelegate::RevertModelCache
                                        ? hint
                                        : QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem) {
        // The base class got NoHint and stayed where it was, so the move is made here. Setting the
        // current index runs currentChanged, through which the page learns of the new cell.
        const QModelIndex next = moveCursor(
            hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        if (next.isValid())
            selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
    }
}

void TNotesGrid::SectionMoved(Qt::Orientation orientation, int from, int to) {
    // moveSection below emits sectionMoved again; without this flag the handler would call itself
    // and take its own undoing for a move by the user.
    if (undoingMove_)
        return;
    // The header only moved its picture of the section: put it back and move the
    // cells themselves, as the page keeps them.
    QHeaderView* header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    undoingMove_ = true;
    // Since each move is put back, the header's visual positions stay equal to its logical ones,
    // and from and to can serve as column and row numbers.
    header->moveSection(to, from);
    undoingMove_ = false;
    // An open editor belongs to a cell by its position, so its text is stored before another
    // cell's content moves there.
    EndEditing();
    if (orientation == Qt::Horizontal) {
        model_->MoveColumn(from + 1, to + 1);
        // The same rotation as in MoveColumn, but counted from 0, so each column keeps its width.
        // Moving 1 to 3 turns 40 50 60 70 into 40 60 70 50.
        if (from < to)
            std::rotate(widths_.begin() + from, widths_.begin() + from + 1,
                        widths_.begin() + to + 1);
        else
            std::rotate(widths_.begin() + to, widths_.begin() + from, widths_.begin() + from + 1);
        ApplyWidths();
    } else {
        model_->MoveRow(from + 1, to + 1);
    }
}

}  // namespace quimb
