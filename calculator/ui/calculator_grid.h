// The stack display of the calculator page: eight rows, e at the top and X at the bottom,
// a fixed label column and a value column. The widget draws the frame, the lines and the
// cell backgrounds and handles selection, row dragging and the mouse; the page draws the
// texts and owns what every action does.
#pragma once

#include <QColor>
#include <QWidget>

#include "settings/user_settings.h"

namespace quimb {

class TCalculatorPage;

class TCalculatorGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int RowCount = 8;
    static constexpr int ColCount = 2;

    explicit TCalculatorGrid(TCalculatorPage* page);

    // The selected row, 0 (e) to 7 (X); the calculator's space key recalls it.
    int Row() const;
    void SelectRow(int row);

    // A cell's rectangle inside the grid (lines and frame excluded).
    QRect CellRect(int col, int row) const;
    // The row or column under a point of the grid, -1 outside the cells.
    int RowAt(int y) const;
    int ColAt(int x) const;

    // The background of the value column, as the settings keep it.
    void SetColour(TColor colour);
    TColor Colour() const { return colour_; }
    QColor ValueBackground() const;

    // Fonts and text offsets grow with the page.
    void SetScale(double scale);
    double Scale() const { return scale_; }

    // What screen readers read: a register's text as drawn, and the mode of the display
    // ("normal mode", "engineering mode", "hexadecimal mode").
    QString RegisterText(int reg) const;
    QString ModeText() const;

    // The row being dragged by its label cell, -1 when none.
    int DragRow() const { return dragFrom_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QRect Inner() const;
    int RowTop(int row) const;
    int ColumnSplit() const;
    // The row a drag released at y lands on: the nearest row, above or below the grid too.
    int DropRow(int y) const;

    TCalculatorPage* page_;
    TColor colour_ = 0x80000005;
    double scale_ = 1.0;
    int pressRow_ = -1;  // label cell pressed with the left button
    int dragFrom_ = -1;
    int dragTo_ = -1;
};

}  // namespace quimb
