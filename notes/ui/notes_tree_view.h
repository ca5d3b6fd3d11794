// The category tree of the notes page. The model is a view of the core's tree
// (no copy of it): it hears of every change through the core's notices, passed on
// by the page, and its indexes point at the categories themselves. The view only
// routes keys, mouse, renaming and drag and drop to the page, which owns the
// behaviour.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <array>
#include <vector>

namespace quimb {

class Category;
class Notes;
class TNotesPage;

class TNotesTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    TNotesTreeModel(Notes& notes, QObject* parent);

    Category* CategoryAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const Category* category) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

    // A drag of ours, from this process (a category pointer means nothing elsewhere).
    static bool IsOurDrag(const QMimeData* mime);

    // The core's notices, each "About" before the change and its partner after it.
    void AboutToReset();
    void Reset();
    void AboutToAdd(Category* parent, int row);
    void Added();
    void AboutToRemove(Category& category);
    void Removed();
    void AboutToMove(Category& category, Category& newParent, int newRow);
    void Moved();
    void AboutToSort();
    void Sorted();
    void Changed(Category& category);

  private:
    Notes& notes_;
    std::array<QIcon, 2> icons_;
    bool moving_ = false;  // a move that changes the order (Qt refuses a move in place)
    QModelIndexList sortedIndexes_;
    std::vector<Category*> sortedCategories_;
};

// Renames in place: the editor shows at once what the name will hold.
class TNotesTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

class TNotesTreeView : public QTreeView {
    Q_OBJECT
  public:
    TNotesTreeView(Notes& notes, TNotesPage* page, QWidget* parent);

    TNotesTreeModel* TreeModel() const { return model_; }
    Category* CurrentCategory() const;
    // Moves the view's selection without storing or showing a page: the core's
    // selection has already moved.
    void ShowSelected(Category* category);
    QModelIndex IndexOf(const Category* category) const { return model_->IndexOf(category); }
    // Whether a name is being edited; EndRenaming takes what was typed.
    bool Renaming() const;
    void EndRenaming();
    void Rename(Category* category);
    // While the core changes the tree, the view's own moves of its current item are
    // not selection changes of the user.
    void BeginModelChange() { ++modelChanging_; }
    void EndModelChange() { --modelChanging_; }
    // The category a drop at this point of the viewport would go to (null for none).
    Category* DropTargetAt(QPoint viewportPos) const;

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetDropTarget(const QModelIndex& index);

    TNotesPage* page_;
    TNotesTreeModel* model_;
    int modelChanging_ = 0;
    bool showing_ = false;
    QPersistentModelIndex dropTarget_;
};

}  // namespace quimb
