// The day grid of the day page: a heading row and 23 entry rows of four columns
// (lock, type, time, text). The widget only routes painting, keys, mouse and
// in-place editing to the day page, which owns the behaviour.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace quimb {

class TDayPage;
class TCalendarGrid;

constexpr int GridRowCount = 24;  // the heading and 23 entries
constexpr int GridColCount = 4;
// The text column's designed width: the least it takes; it grows to fill the grid.
constexpr int GridTextColumnWidth = 336;

// Rows 1..23 of the grid; the heading (row 0) is the horizontal header.
class TCalendarGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    const TCalendarGrid* Grid() const;
};

class TCalendarGrid : public QTableView {
    Q_OBJECT
  public:
    explicit TCalendarGrid(TDayPage* page);

    // The current cell in grid terms: rows 1..23, 0 when there is none.
    int Row() const;
    int Col() const;
    void SelectCell(int col, int row);
    // The rectangle of a cell in viewport coordinates (row 0: header coordinates).
    QRect CellRect(int col, int row) const;

    bool EditorOpen() const;
    // Opens the in-place editor on the current text cell; selectAll as on typing over.
    QWidget* OpenEditor(bool selectAll);
    // Closes the in-place editor; the entry keeps what was typed.
    void EndEditing();
    void Repaint();

    // The grid's font; the rows become the font's pixel height + 7 high.
    void SetGridFont(const QFont& font);
    int RowHeight() const { return rowHeight_; }

    TDayPage* Page() const { return page_; }

    // The text column takes the width the other columns leave, never less than designed.
    void FitTextColumn();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    void TellCurrentCell();

    TDayPage* page_;
    int rowHeight_ = 18;
    bool fontSet_ = false;  // SetGridFont was called
    // The current cell's words as last told to accessibility tools.
    QPersistentModelIndex toldCell_;
    QString toldText_;
};

// Paints the heading row through the day page.
class TCalendarGridHeader : public QHeaderView {
    Q_OBJECT
  public:
    TCalendarGridHeader(TCalendarGrid* grid);
    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    TCalendarGrid* grid_;
};

class TCalendarGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    TCalendarGridDelegate(TCalendarGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    TCalendarGrid* grid_;
};

}  // namespace quimb
