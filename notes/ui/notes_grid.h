// The table view of the notes page: 11 columns, the fixed column 0 and the fixed
// heading row (the page's first line) as the two headers, body rows from 1. The
// cells are a Table of the core (note_page.h), filled and read by the page through
// the core's TextToGrid and GridToText; the widget keeps no rules of its own. Keys,
// mouse and the growing at the bottom are the page's.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <cstdint>

#include "notes/note_page.h"
#include "notes/table_operations.h"

namespace quimb {

class TNotesPage;

class TNotesGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Row 0 is the heading row, shown by the horizontal header.
    const Table& Rows() const { return rows_; }
    Table& Rows() { return rows_; }
    // After Rows() was changed in place: the views hear of rows added or taken at
    // the end and of every cell and heading. Rows keep their numbers, so the
    // current cell stays where it was.
    void RowsChanged();
    void SetRows(Table rows);
    void MoveColumn(int from, int to);  // columns 1..10, all rows
    void MoveRow(int from, int to);     // body rows

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    // The user typed into a cell or moved a row or column.
    void Edited();

  private:
    Table rows_ = Table(3);
    int shownRows_ = 2;  // body rows the views know of
};

class TNotesGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

class TNotesGrid : public QTableView {
    Q_OBJECT
  public:
    TNotesGrid(TNotesPage* page, QWidget* parent);

    TNotesGridModel* GridModel() const { return model_; }
    Table& Rows() { return model_->Rows(); }
    int RowCount() const { return int(model_->Rows().size()); }

    // The current cell in table terms: column 1..10, row 1.. (0 when there is none).
    int Col() const;
    int Row() const;
    void SetCurrent(int col, int row);
    // The selected rectangle; the current cell alone when nothing is selected.
    CellRange Selection() const;
    void SelectCell(int col, int row);

    // Widths of columns 1 to 10, as the page keeps them: only the user's dragging
    // changes them, so a width the screen cannot show as it is stays as it was.
    std::array<std::uint16_t, kNoteColumns> ColWidths() const { return widths_; }
    void SetColWidths(const std::array<std::uint16_t, kNoteColumns>& widths);
    // The fixed column is as wide as a row is high.
    void SetGridFont(const QFont& font);
    int DefaultRowHeight() const { return rowHeight_; }

    bool EditorOpen() const;
    // Opens the editor on the current cell; with `replace`, the text is selected so
    // that what is typed replaces it.
    QWidget* StartEditing(bool replace);
    // Closes the editor; the cell keeps what was typed.
    void EndEditing();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    void SectionMoved(Qt::Orientation orientation, int oldVisual, int newVisual);
    void ApplyWidths();

    TNotesPage* page_;
    TNotesGridModel* model_;
    std::array<std::uint16_t, kNoteColumns> widths_{};
    int rowHeight_ = 18;
    bool applyingWidths_ = false;
    bool undoingMove_ = false;
};

}  // namespace quimb
