/*
 * Shows the categories of a Notes object as a Qt tree in which they can be selected, renamed and
 * dragged. The model keeps no copy: its indexes carry Category pointers, and names and rows are
 * read from the categories on demand. Changes to the tree are announced to it in pairs, one call
 * before the change and one after, which become Qt's own begin and end notices. The view passes
 * selections, keys, right clicks and drops to the page, while a typed name goes through the
 * editor's validator and setData to Notes::Rename.
 */
#include "notes/ui/notes_tree_view.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include "notes/notes.h"
#include "notes/ui/notes_page.h"
#include "notes/ui/notes_pictures.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

const char* const kCategoryMime = "application/x-quimb95-category";

QByteArray ProcessMark() {
    return QByteArray::number(QCoreApplication::applicationPid());
}

// The editor shows exactly what the name will hold: characters Windows-1250 cannot
// hold become "?", line breaks blanks.
class NameValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Corrects the text in place instead of refusing it, hence the answer is always Acceptable.
    // The text goes to Windows-1250, through CleanName and back, so any difference is something
    // the name could not keep.
    State validate(QString& input, int& pos) const override {
        const QString clean = FromCp1250(Notes::CleanName(ToCp1250(input)));
        if (clean != input) {
            input = clean;
            pos = std::min<int>(pos, int(input.size()));
        }
        return Acceptable;
    }
};

}  // namespace

// ---- Model -----------------------------------------------------------------

TNotesTreeModel::TNotesTreeModel(Notes& notes, QObject* parent)
    : QAbstractItemModel(parent), notes_(notes) {
    // The order must follow the values of tpText and tpTable, since data() uses them as positions
    // in icons_.
    icons_ = {TreePictureIcon(tpText), TreePictureIcon(tpTable)};
}

// An invalid index gives null. The pointer is taken unchecked, so the index must come from this
// model and its category must still exist.
Category* TNotesTreeModel::CategoryAt(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Category*>(index.internalPointer()) : nullptr;
}

// The row is read at the moment of the call, so the result holds only until the siblings change.
// Null gives the invalid index, which lets parent() and AboutToAdd() pass a missing parent
// straight on.
QModelIndex TNotesTreeModel::IndexOf(const Category* category) const {
    if (!category)
        return {};
    return createIndex(category->Row(), 0, const_cast<Category*>(category));
}

QModelIndex TNotesTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row == 0 && notes_.RootCategory() ? createIndex(0, 0, notes_.RootCategory())
                                                 : QModelIndex();
    Category* p = CategoryAt(parent);
    return row < p->ChildCount() ? createIndex(row, 0, p->Child(row)) : QModelIndex();
}

QModelIndex TNotesTreeModel::parent(const QModelIndex& child) const {
    const Category* c = CategoryAt(child);
    return c ? IndexOf(c->Parent()) : QModelIndex();
}

int TNotesTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return notes_.RootCategory() ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    return CategoryAt(parent)->ChildCount();
}

int TNotesTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TNotesTreeModel::data(const QModelIndex& index, int role) const {
    const Category* c = CategoryAt(index);
    if (!c)
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return FromCp1250(c->Name());
        case Qt::DecorationRole:
            // An ImageIndex other than tpTable counts as text, which keeps the position inside
            // icons_.
            return icons_[c->ImageIndex == tpTable ? tpTable : tpText];
        default:
            return {};
    }
}

bool TNotesTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Category* c = CategoryAt(index);
    if (!c || role != Qt::EditRole)
        return false;
    // Taking a name sorts its siblings, also when it stays the same.
    notes_.Rename(*c, ToCp1250(value.toString()));
    return true;
}

Qt::ItemFlags TNotesTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

QStringList TNotesTreeModel::mimeTypes() const {
    return {QString::fromLatin1(kCategoryMime)};
}

QMimeData* TNotesTreeModel::mimeData(const QModelIndexList&) const {
    // The dragged category is the selected one; the drag only says that it is ours.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kCategoryMime), ProcessMark());
    return mime;
}

// Without data of our type data() returns an empty array, which no process number equals, so
// foreign drags fail here too.
bool TNotesTreeModel::IsOurDrag(const QMimeData* mime) {
    return mime && mime->data(QString::fromLatin1(kCategoryMime)) == ProcessMark();
}

Qt::DropActions TNotesTreeModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions TNotesTreeModel::supportedDropActions() const {
    return Qt::MoveAction;
}

void TNotesTreeModel::AboutToReset() {
    beginResetModel();
}

void TNotesTreeModel::Reset() {
    endResetModel();
}

// Call it while the category is not yet in place; row is where it will be. A null parent announces
// a new root.
void TNotesTreeModel::AboutToAdd(Category* parent, int row) {
    beginInsertRows(IndexOf(parent), row, row);
}

void TNotesTreeModel::Added() {
    endInsertRows();
}

void TNotesTreeModel::AboutToRemove(Category& category) {
    const int row = category.Row();
    beginRemoveRows(IndexOf(category.Parent()), row, row);
}

void TNotesTreeModel::Removed() {
    endRemoveRows();
}

// newRow is counted as Qt counts it, with the category still in its old place: the first of three
// children moved to the end of the same parent has newRow 3, not 2.
void TNotesTreeModel::AboutToMove(Category& category, Category& newParent, int newRow) {
    const int row = category.Row();
    // A last child moved to the end of its own parent stays where it is: Qt refuses
    // that move, and there is nothing to tell.
    moving_ = beginMoveRows(IndexOf(category.Parent()), row, row, IndexOf(&newParent), newRow);
}

void TNotesTreeModel::Moved() {
    // endMoveRows may only follow a beginMoveRows that returned true.
    if (moving_)
        endMoveRows();
    moving_ = false;
}

void TNotesTreeModel::AboutToSort() {
    emit layoutAboutToBeChanged();
    // Read after the signal, because a view answering it may create persistent indexes of its own,
    // and these have to be carried over as well.
    sortedIndexes_ = persistentIndexList();
    sortedCategories_.clear();
    sortedCategories_.reserve(std::size_t(sortedIndexes_.size()));
    // The rows in these indexes go stale with the sorting but the pointers do not, so Sorted()
    // finds the new rows by the categories.
    for (const QModelIndex& i : sortedIndexes_) sortedCategories_.push_back(CategoryAt(i));
}

void TNotesTreeModel::Sorted() {
    QModelIndexList now;
    now.reserve(sortedIndexes_.size());
    // Both lists must agree entry by entry: for a category sorted from row 2 to row 0, the old
    // index at row 2 is replaced by one at row 0.
    for (Category* c : sortedCategories_) now.push_back(IndexOf(c));
    changePersistentIndexList(sortedIndexes_, now);
    sortedIndexes_.clear();
    sortedCategories_.clear();
    emit layoutChanged();
}

void TNotesTreeModel::Changed(Category& category) {
    const QModelIndex i = IndexOf(&category);
    emit dataChanged(i, i);
}

// ---- Renaming ----------------------------------------------------------------

QWidget* TNotesTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setValidator(new NameValidator(line));
    return editor;
}

// ---- View ----------------------------------------------------------------------

TNotesTreeView::TNotesTreeView(Notes& notes, TNotesPage* page, QWidget* parent)
    : QTreeView(parent), page_(page), model_(new TNotesTreeModel(notes, this)) {
    setModel(model_);
    setItemDelegate(new TNotesTreeDelegate(this));
    setHeaderHidden(true);
    setIndentation(15);
    setRootIsDecorated(false);  // no lines or buttons for the top level
    setIconSize(QSize(TreePictureSize, TreePictureSize));
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked);  // F2 comes through the page
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);  // the target is framed instead: drops go onto a category
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setAutoExpandDelay(700);
    // The selection stays visible without the focus.
    QPalette pal = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    setPalette(pal);
}

Category* TNotesTreeView::CurrentCategory() const {
    return model_->CategoryAt(currentIndex());
}

// Selects from the program's side; null clears the selection. showing_ is set around the change
// because currentChanged() runs inside these calls and would otherwise report the selection back
// to the page as the user's.
void TNotesTreeView::ShowSelected(Category* category) {
    const QModelIndex index = model_->IndexOf(category);
    if (index == currentIndex() && (!index.isValid() || selectionModel()->isSelected(index)))
        return;
    showing_ = true;
    if (index.isValid()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    showing_ = false;
}

bool TNotesTreeView::Renaming() const {
    return state() == QAbstractItemView::EditingState;
}

void TNotesTreeView::EndRenaming() {
    if (!Renaming())
        return;
    // The editor is fetched once, before the commit: saving the name can sort the siblings and so
    // change the current row. Closing without the commit would drop the typed text.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TNotesTreeView::Rename(Category* category) {
    const QModelIndex index = model_->IndexOf(category);
    if (!index.isValid())
        return;
    scrollTo(index);
    // This form of edit() does not depend on the edit triggers, so it opens the editor though only
    // SelectedClicked is set.
    edit(index);
}

Category* TNotesTreeView::DropTargetAt(QPoint viewportPos) const {
    return model_->CategoryAt(indexAt(viewportPos));
}

void TNotesTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // A change made by ShowSelected(), or while modelChanging_ is not zero, is not reported to the
    // page.
    if (!showing_ && modelChanging_ == 0)
        page_->NotesTreeViewChanging(model_->CategoryAt(current));
}

void TNotesTreeView::focusInEvent(QFocusEvent* event) {
    if (currentIndex().isValid()) {
        QTreeView::focusInEvent(event);
        return;
    }
    // With no category selected the base class would select the first one on the
    // focus alone; a menu item chosen after a right click into empty space would
    // then act on the root.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TNotesTreeView::keyPressEvent(QKeyEvent* event) {
    if (page_->NotesTreeViewKeyDown(event)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TNotesTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        page_->NotesTreeViewMouseDown(event->position().toPoint(),
                                      event->globalPosition().toPoint());
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TNotesTreeView::contextMenuEvent(QContextMenuEvent* event) {
    // The right button opened the menu at its press; the menu key opens it at the
    // selected category.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse)
        return;
    // With no current category the rectangle is empty, and the menu opens at the viewport's top
    // left corner.
    QRect rect = visualRect(currentIndex());
    if (!rect.isValid())
        rect = QRect(0, 0, 1, 1);
    page_->pmNotesTree->popup(viewport()->mapToGlobal(rect.bottomLeft()));
}

void TNotesTreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (!TNotesTreeModel::IsOurDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TNotesTreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (!TNotesTreeModel::IsOurDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    // The base class scrolls at the edges and opens a closed category held over.
    QTreeView::dragMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Asked after the base class, whose own verdict on the event is replaced by the page's. Over
    // empty space the page gets null.
    if (page_->NotesTreeViewDragOver(model_->CategoryAt(index))) {
        SetDropTarget(index);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        SetDropTarget({});
        event->ignore();
    }
}

void TNotesTreeView::dragLeaveEvent(QDragLeaveEvent* event) {
    SetDropTarget({});
    QTreeView::dragLeaveEvent(event);
}

void TNotesTreeView::dropEvent(QDropEvent* event) {
    SetDropTarget({});
    // The base class's dropEvent is not called, so the scrolling and the drag state are ended
    // here, also for a refused drag.
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    if (!TNotesTreeModel::IsOurDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    page_->NotesTreeViewDragDrop(DropTargetAt(event->position().toPoint()));
    // The move is done; told as a copy, the drag's source has nothing left to remove.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TNotesTreeView::SetDropTarget(const QModelIndex& index) {
    if (QModelIndex(dropTarget_) == index)
        return;
    // The old place must be asked for before dropTarget_ is overwritten; repainting the two rows
    // wipes the old frame and draws the new one.
    if (dropTarget_.isValid())
        viewport()->update(visualRect(dropTarget_));
    dropTarget_ = index;
    if (index.isValid())
        viewport()->update(visualRect(index));
}

void TNotesTreeView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (!dropTarget_.isValid())
        return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::SolidLine));
    // A pen of width 1 makes drawRect cover one pixel more than the rectangle's width and height,
    // so a row of 100 x 16 is drawn as 99 x 15 to keep the frame inside it.
    p.drawRect(visualRect(dropTarget_).adjusted(0, 0, -1, -1));
}

}  // namespace quimb
