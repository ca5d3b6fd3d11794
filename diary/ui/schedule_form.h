// "Schedule": diary entries across days in one list (by default the alarms from the
// start of the diary's window up to today), overdue and coming ones told apart by
// colour and picture, today's rows by their background. From the list the user goes to
// an entry on the day page, refreshes the list, changes its filters and copies it.
#pragma once

#include <QDialog>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

#include "diary/schedule_list.h"
#include "settings/user_settings.h"
#include "text/date_time.h"

class QCheckBox;
class QPushButton;

namespace quimb {

class AlarmHost;
class Diary;
class TScheduleForm;

// The grid's columns.
enum ScheduleColumn { scType = 0, scDate = 1, scTime = 2, scText = 3, ScheduleColCount = 4 };

// Rows 1.. of the grid (the heading, row 0, is the horizontal header); one more than the
// list, so that an empty row closes it.
class TScheduleGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TScheduleGridModel(TScheduleForm* form);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The list was filled again.
    void Reset();

  private:
    TScheduleForm* form_;
};

class TScheduleGrid : public QTableView {
    Q_OBJECT
  public:
    TScheduleGrid(TScheduleForm* form, QAbstractItemModel* model);
    TScheduleForm* Form() const { return form_; }

    // The selected row in grid terms (1..), 0 when there is none.
    int Row() const;
    void SelectRow(int row);
    // A cell's rectangle in viewport coordinates (row 0: header coordinates).
    QRect CellRect(int col, int row) const;
    // Rows become the font's pixel height + 7 high; the picture column stays square and
    // the date and time columns hold their texts.
    void SetGridFont(const QFont& font);
    int RowHeight() const { return rowHeight_; }
    // Where the date's second part begins, from the left of the cell: 32 for the design
    // font, more when the day names need it.
    int DateOffset() const { return dateOffset_; }
    void Repaint();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    TScheduleForm* form_;
    int rowHeight_ = 18;
    int dateOffset_ = 32;
};

class TScheduleGridHeader : public QHeaderView {
    Q_OBJECT
  public:
    explicit TScheduleGridHeader(TScheduleGrid* grid);
    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    TScheduleGrid* grid_;
};

class TScheduleGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit TScheduleGridDelegate(TScheduleGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    TScheduleGrid* grid_;
};

class TScheduleForm : public QDialog {
    Q_OBJECT
  public:
    // A window of its own (it also opens while the main window is hidden in the tray);
    // its owner deletes it. Reads its placement from the settings store.
    TScheduleForm(Diary& diary, AlarmHost& host);
    ~TScheduleForm() override;

    // ---- Components ---------------------------------------------------------
    TScheduleGrid* ScheduleGrid = nullptr;
    QWidget* Panel = nullptr;
    QCheckBox* cbPast = nullptr;
    QCheckBox* cbFuture = nullptr;
    QCheckBox* cbAlarmed = nullptr;
    QPushButton* Copy = nullptr;
    QPushButton* bGotoEvent = nullptr;
    QPushButton* Refresh = nullptr;
    QPushButton* CloseBtn = nullptr;

    // The current moment; the system clock unless a test or the main window sets another.
    std::function<TDateTime()> Clock;
    // What "OBNOVI" runs: the main window's schedule button (the shown day stored first).
    // Without one the list is filled again as it is.
    void SetRefreshHandler(std::function<void()> handler);
    // F1: the window's help page.
    std::function<void()> OnHelp;

    const ScheduleList& List() const { return list_; }
    const TElement& ElementAt(int n) const { return list_.ElementAt(n); }

    // Rebuilds the list from the diary (the caller stores the shown day first), selects
    // the last overdue alarm or else row 1, and shows the window.
    void FillSchedule();
    // The settings font and its row height for the list, and the three colours.
    void ApplySettings(const UserSettings& settings);
    // "SchWinLeft", "SchWinTop", "SchWinWidth", "SchWinHeight", inside the caller's batch.
    void ReadPlacement();
    void WritePlacement() const;

    // ---- Handlers -------------------------------------------------------------
    void bGotoEventClick();
    void CopyClick();
    void RefreshClick();
    void CloseBtnClick();
    void cbAlarmedClick();
    void ScheduleGridDrawCell(QPainter& painter, int col, int row, const QRect& rect,
                              bool selected);

    static constexpr int kDesignLeft = 460, kDesignTop = 3;
    static constexpr int kDesignWidth = 468, kDesignHeight = 391;
    static constexpr int kMinWidth = 350, kMinHeight = 200;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TDateTime Now() const;

    Diary& diary_;
    AlarmHost& host_;
    ScheduleList list_;
    TScheduleGridModel* model_ = nullptr;
    std::function<void()> onRefresh_;
    QColor overdue_, comingUp_, today_;
};

}  // namespace quimb
