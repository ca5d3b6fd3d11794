/*
 * Shows diary entries as a list in a separate window, where the user filters, copies and refreshes
 * them or jumps to one. The form holds the list; FillSchedule rebuilds it from the diary and the
 * check boxes, then resets the model and selects a row. Cells and headings are both painted by
 * ScheduleGridDrawCell straight from that list, while the model supplies the row count, the flags
 * and the words for accessibility tools. List and grid count rows from 1, with 0 for the heading,
 * but Qt counts from 0, so every crossing between them adds or subtracts one.
 */
#include "diary/ui/schedule_form.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/focus_return.h"
#include "controls/screen_fit.h"
#include "diary/diary.h"
#include "diary/ui/alarm_form.h"
#include "diary/ui/calendar_images.h"
#include "settings/settings_store.h"
#include "text/cp1250.h"
#include "text/date_locale.h"

namespace quimb {

namespace {

// Date and time come from one reading of the clock, so midnight cannot fall between them and give
// the old day with the new time.
TDateTime SystemNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return EncodeDate(d.year(), d.month(), d.day()) +
           EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

QDate ToQDate(TDateTime when) {
    const DateParts d = DecodeDate(when);
    return {d.year, d.month, d.day};
}

// "hh:mm" of an entry with a time of day; empty for one without.
QString TimeOfDayText(TDateTime when) {
    // An entry at exactly 00:00 equals its own date, so it counts as one without a time.
    if (!(when > DateOf(when)))
        return {};
    // Both parts are padded to two digits: five past nine gives "09:05".
    const TimeParts t = DecodeTime(when);
    return QStringLiteral("%1:%2")
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

// A share of 0 gives `a` and 1 gives `b`. Adding 0.5 before the cut to int rounds to the nearest
// value: halfway from 0 to 255 is 127.5, which becomes 128. The alpha of both colours is dropped.
QColor Mix(const QColor& a, const QColor& b, qreal share) {
    const auto part = [share](int x, int y) { return int(x + (y - x) * share + 0.5); };
    return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}

// The copy button's picture: two sheets, one over the other, drawn at twice the size.
QIcon CopyPicture() {
    // With a ratio of 2 the painter works in 16 by 16 units over 32 by 32 pixels, so the
    // coordinates below have to stay under 16; the second sheet ends at 14 and 14.5.
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    for (const QPointF corner : {QPointF(2.5, 1.5), QPointF(6.5, 5.5)}) {
        // The white fill hides the part of the first sheet that lies under the second, so the
        // front sheet has to be drawn last.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(corner, QSizeF(7.5, 9)));
        p.setPen(QPen(QColor(120, 140, 190), 1));
        for (qreal y : {3.0, 5.0, 7.0})
            p.drawLine(QPointF(corner.x() + 2, corner.y() + y),
                       QPointF(corner.x() + 5.5, corner.y() + y));
        // The next sheet's outline needs the dark pen again after the blue lines of text.
        p.setPen(QPen(QColor(60, 60, 70), 1));
    }
    return QIcon(pixmap);
}

// The caption arrives translated, but the hint arrives as the source text that callers mark with
// QT_TRANSLATE_NOOP, and it is looked up here.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const char* hint,
                       const QIcon& icon = {}) {
    auto* b = new QPushButton(icon, caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QCoreApplication::translate("quimb::TScheduleForm", hint));
    return b;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const char* hint,
                       bool checked) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(QCoreApplication::translate("quimb::TScheduleForm", hint));
    // Set before the constructor connects `toggled`, so the starting state does not fill the list
    // or show the window.
    c->setChecked(checked);
    return c;
}

}  // namespace

// ---- Model -----------------------------------------------------------------------

TScheduleGridModel::TScheduleGridModel(TScheduleForm* form)
    : QAbstractTableModel(form), form_(form) {}

// The extra row closes the list: with 3 entries the model has rows 0 to 3, and row 3 asks for
// element 4. Code that reads an element therefore checks HoldsEntry before using it. A table's
// cells have no children, hence 0 below a valid parent.
int TScheduleGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_->List().Count() + 1;
}

int TScheduleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ScheduleColCount;
}

// The cells are painted straight from the list; the model only names them for
// accessibility tools.
QVariant TScheduleGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole || !index.isValid())
        return {};
    const TElement& e = form_->ElementAt(index.row() + 1);
    if (!e.HoldsEntry())
        return {};
    switch (index.column()) {
        case scType:
            // What the picture shows, in words.
            switch (e.EventType) {
                case etAlarm:
                    return e.Past ? QCoreApplication::translate("quimb::TScheduleForm",
                                                                "overdue alarm")
                                  : QCoreApplication::translate("quimb::TScheduleForm", "alarm");
                case etDone:
                    return QCoreApplication::translate("quimb::TScheduleForm", "done");
                case etCanned:
                    return QCoreApplication::translate("quimb::TScheduleForm", "cancelled");
                default:
                    return {};
            }
        case scDate:
            return DateText(ToQDate(e.When), u"ddd dd MMM yyyy");
        case scTime:
            return TimeOfDayText(e.When);
        case scText:
            return FromCp1250(e.Text);
        default:
            return {};
    }
}

// The heading is painted by the form; its words are here for accessibility tools only (a
// display text would be drawn by the heading's base class).
QVariant TScheduleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::AccessibleTextRole || orientation != Qt::Horizontal)
        return {};
    // The order has to follow ScheduleColumn, as the section number is the index. The macro only
    // marks the words for translation; the lookup happens at each call.
    static const char* const headings[ScheduleColCount] = {
        QT_TRANSLATE_NOOP("quimb::TScheduleForm", "Type"),
        QT_TRANSLATE_NOOP("quimb::TScheduleForm", "Date"),
        QT_TRANSLATE_NOOP("quimb::TScheduleForm", "Time"),
        QT_TRANSLATE_NOOP("quimb::TScheduleForm", "Event")};
    return section >= 0 && section < ScheduleColCount
               ? QVariant(QCoreApplication::translate("quimb::TScheduleForm", headings[section]))
               : QVariant();
}

// The closing empty row can be selected like the others; bGotoEventClick ignores it.
Qt::ItemFlags TScheduleGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// A reset makes the view drop its current row and ask for the row count again, so FillSchedule
// calls this after filling the list and before selecting a row.
void TScheduleGridModel::Reset() {
    beginResetModel();
    endResetModel();
}

// ---- Grid --------------------------------------------------------------------------

TScheduleGrid::TScheduleGrid(TScheduleForm* form, QAbstractItemModel* model)
    : QTableView(form), form_(form) {
    setObjectName(QStringLiteral("ScheduleGrid"));
    // Hidden before the model comes: a shown row heading measures up to a few hundred
    // rows' contents for its width when the model is set.
    verticalHeader()->hide();
    setModel(model);
    // The heading's constructor takes its model from the grid, so setModel has to come first.
    setHorizontalHeader(new TScheduleGridHeader(this));
    setItemDelegate(new TScheduleGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab goes on to the check boxes and buttons
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setToolTip(QCoreApplication::translate("quimb::TScheduleForm", "LISTA BELESKI"));
    // A table's name is its own, not its hint.
    setAccessibleName(toolTip());
}

int TScheduleGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void TScheduleGrid::SelectRow(int row) {
    // A number out of range leaves the selection as it is. Row 1 is valid even for an empty list,
    // since the closing row is there.
    if (!model() || row < 1 || row > model()->rowCount())
        return;
    const QModelIndex index = model()->index(row - 1, scType);
    setCurrentIndex(index);
    scrollTo(index);
}

QRect TScheduleGrid::CellRect(int col, int row) const {
    if (row == 0) {
        // visualRect knows only the cells of the model, so a heading's rectangle is put together
        // from the header's own positions.
        const QHeaderView* h = horizontalHeader();
        return {h->sectionViewportPosition(col), 0, h->sectionSize(col), h->height()};
    }
    return visualRect(model()->index(row - 1, col));
}

void TScheduleGrid::SetGridFont(const QFont& f) {
    setFont(f);
    horizontalHeader()->setFont(f);
    rowHeight_ = SettingsRowHeight(f);
    // Lowered so that the style's least section size does not put a floor under the row height of
    // a small font.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(rowHeight_);
    QHeaderView* h = horizontalHeader();
    h->resizeSection(scType, rowHeight_);  // the picture column stays square
    // The design widths suit a small font; the date and the time grow to hold their texts
    // in this one, whatever the names of days and months are here.
    QFont bold = f;
    // Dates, times and headings are drawn bold, so they have to be measured bold.
    bold.setBold(true);
    const QFontMetrics fm(bold);
    int dayWidth = 0, dateWidth = 0;
    // 10 March 2025 is a Monday, so the seven days from it give each day name once.
    for (int i = 0; i < 7; ++i)
        dayWidth =
            std::max(dayWidth, fm.horizontalAdvance(DateText(QDate(2025, 3, 10 + i), u"ddd")));
    // Day 28 exists in every month and has two digits like most dates, so only the month names
    // make the widths differ.
    for (int m = 1; m <= 12; ++m)
        dateWidth =
            std::max(dateWidth, fm.horizontalAdvance(DateText(QDate(2025, m, 28), u"dd MMM yyyy")));
    // The 2 is the inset at which the day name is drawn and the 6 is the gap after it. A widest
    // name of 20 pixels needs 28, so 32 stays; one of 30 moves the offset to 38.
    dateOffset_ = std::max(32, 2 + dayWidth + 6);
    // The headings too: "Time" is longer in some languages than any time.
    const int dateHeading = fm.horizontalAdvance(TScheduleForm::tr("Date")) + 5;
    const int timeText = std::max(fm.horizontalAdvance(QStringLiteral("00:00")),
                                  fm.horizontalAdvance(TScheduleForm::tr("Time")));
    // Indexed by column; the 0 stands in for the picture column, which was sized above. With an
    // offset of 38 and dates 80 wide, the date column needs 38 + 80 + 4 = 122 instead of 112.
    const int widths[] = {0, std::max({112, dateOffset_ + dateWidth + 4, dateHeading}),
                          std::max(38, timeText + 5)};
    // Columns only grow here: one the user has dragged wider keeps its width, and a later, smaller
    // font does not narrow them.
    for (int c : {scDate, scTime})
        if (h->sectionSize(c) < widths[c])
            h->resizeSection(c, widths[c]);
    Repaint();
}

void TScheduleGrid::Repaint() {
    // The heading has a viewport of its own, which an update of the grid's does not reach.
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void TScheduleGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // bGotoEventClick acts on the current row, which the first press of the double click has
    // already set. A double click on the empty ground below the rows has no index and does
    // nothing.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        form_->bGotoEventClick();
}

// A text cut short by its column shows whole as the cell's tip; elsewhere the grid's
// own hint.
bool TScheduleGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && index.column() == scText) {
            const TElement& e = form_->ElementAt(index.row() + 1);
            const QString text = FromCp1250(e.Text);
            // What shows of the cell: a column wider than the window is cut at its edge.
            const QRect cell = visualRect(index).intersected(viewport()->rect());
            // The text starts 2 pixels in and 2 more are kept free at the right: in a cell 200
            // wide, a text of 197 gets the tip and one of 196 does not. The plain font is the
            // right measure, as this column is not drawn bold.
            if (e.HoldsEntry() && fontMetrics().horizontalAdvance(text) > cell.width() - 4) {
                // Given the cell's rectangle, Qt hides the tip as soon as the mouse leaves that
                // cell.
                QToolTip::showText(help->globalPos(), text, viewport(), cell);
                return true;
            }
        }
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

// ---- Heading -------------------------------------------------------------------------

TScheduleGridHeader::TScheduleGridHeader(TScheduleGrid* grid)
    : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    // The text takes what the window has to spare; the other columns keep their widths.
    setStretchLastSection(true);
    setMinimumSectionSize(4);
    // The sections come from the model's columns, so it has to be set before they are sized below.
    setModel(grid->model());
    // At design 398 for the text as well; here the text takes the rest of the width.
    const int widths[] = {18, 112, 38};
    for (int c : {scType, scDate, scTime}) resizeSection(c, widths[c]);
}

QSize TScheduleGridHeader::sizeHint() const {
    return {QHeaderView::sizeHint().width(), grid_->RowHeight()};
}

void TScheduleGridHeader::paintSection(QPainter* painter, const QRect& rect,
                                       int logicalIndex) const {
    // The base class paints the ground and frame of the section, which ScheduleGridDrawCell leaves
    // out for row 0. The first save and restore keep its changes to the painter away from the
    // words drawn next.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    grid_->Form()->ScheduleGridDrawCell(*painter, logicalIndex, 0, rect, false);
    painter->restore();
}

// ---- Cells -------------------------------------------------------------------------------

TScheduleGridDelegate::TScheduleGridDelegate(TScheduleGrid* grid)
    : QStyledItemDelegate(grid), grid_(grid) {}

// The base class is not called: ScheduleGridDrawCell paints the ground, the selection and the
// content. The font has to be set first, because the bold and underlined variants are derived from
// the painter's current one.
void TScheduleGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    painter->setFont(grid_->font());
    grid_->Form()->ScheduleGridDrawCell(*painter, index.column(), index.row() + 1, option.rect,
                                        option.state & QStyle::State_Selected);
    painter->restore();
}

// ---- The window ------------------------------------------------------------------------

TScheduleForm::TScheduleForm(Diary& diary, AlarmHost& host)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      diary_(diary),
      host_(host) {
    FocusReturnOnHide::Install(this);
    setObjectName(QStringLiteral("ScheduleForm"));
    setWindowTitle(tr("Schedule"));
    setModal(false);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kDesignWidth, kDesignHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Created in the order the Tab key visits them: the list, the boxes, the buttons. The
    // underlined letters reach each of them with Alt.
    model_ = new TScheduleGridModel(this);
    ScheduleGrid = new TScheduleGrid(this, model_);
    outer->addWidget(ScheduleGrid, 1);

    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setMinimumHeight(35);
    outer->addWidget(Panel);
    // Two rows: at the least width of the window the boxes and the buttons do not fit
    // side by side in most fonts.
    auto* panelLayout = new QGridLayout(Panel);
    panelLayout->setContentsMargins(4, 3, 4, 3);
    panelLayout->setVerticalSpacing(2);
    auto* boxes = new QHBoxLayout();
    auto* buttons = new QHBoxLayout();
    panelLayout->addLayout(boxes, 0, 0);
    panelLayout->addLayout(buttons, 1, 0);

    cbPast =
        NewCheckBox(Panel, "cbPast", tr("&PROTEKLI AL."),
                    QT_TRANSLATE_NOOP("quimb::TScheduleForm", "UKLJUCUJUCI PROTEKLE ALARME"), true);
    cbFuture =
        NewCheckBox(Panel, "cbFuture", tr("DO&LAZNI AL."),
                    QT_TRANSLATE_NOOP("quimb::TScheduleForm", "UKLJUCUJUCI BUDUCE ALARME"), false);
    cbAlarmed = NewCheckBox(Panel, "cbAlarmed", tr("&SAMO ALARMI"),
                            QT_TRANSLATE_NOOP("quimb::TScheduleForm", "PRIKAŽI SAMO ALARME"), true);
    for (QCheckBox* c : {cbPast, cbFuture, cbAlarmed}) {
        boxes->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &TScheduleForm::cbAlarmedClick);
    }
    boxes->addStretch(1);

    Copy = NewButton(Panel, "Copy", tr("&KOPIRAJ"),
                     QT_TRANSLATE_NOOP("quimb::TScheduleForm", "KOPIRAJ LISTU"), CopyPicture());
    bGotoEvent = NewButton(Panel, "bGotoEvent", tr("DO &ZAPISA"),
                           QT_TRANSLATE_NOOP("quimb::TScheduleForm", "SKOK NA ZAPIS U DNEVNIKU"),
                           QIcon(GotoEventPicture()));
    Refresh = NewButton(Panel, "Refresh", tr("&OBNOVI"),
                        QT_TRANSLATE_NOOP("quimb::TScheduleForm", "OBNOVI LISTU"),
                        CalendarImageIcon(ciAlarm));
    CloseBtn = NewButton(Panel, "CloseBtn", tr("&DA"),
                         QT_TRANSLATE_NOOP("quimb::TScheduleForm", "ZATVORI PROZOR"));
    // Enter anywhere but on another button goes to the selected entry.
    bGotoEvent->setDefault(true);
    buttons->addStretch(1);
    for (QPushButton* b : {Copy, bGotoEvent, Refresh, CloseBtn}) buttons->addWidget(b);
    connect(Copy, &QPushButton::clicked, this, &TScheduleForm::CopyClick);
    connect(bGotoEvent, &QPushButton::clicked, this, &TScheduleForm::bGotoEventClick);
    connect(Refresh, &QPushButton::clicked, this, &TScheduleForm::RefreshClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TScheduleForm::CloseBtnClick);

    // Until the properties dialog hands over the user's settings.
    ApplySettings(UserSettings{});
    // ReadPlacement relies on its caller's batch; this one lasts until the constructor returns.
    SettingsBatch batch;
    ReadPlacement();
}

TScheduleForm::~TScheduleForm() = default;

void TScheduleForm::keyPressEvent(QKeyEvent* event) {
    // F1 is accepted even when no help handler is set, so it goes no further. With a modifier held
    // it is handled like other keys.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (OnHelp)
            OnHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// An empty handler brings back the plain refill, since RefreshClick tests it before the call.
void TScheduleForm::SetRefreshHandler(std::function<void()> handler) {
    onRefresh_ = std::move(handler);
}

// Asked anew on each call, painting included, so the marking of today's rows moves on after
// midnight with the next repaint.
TDateTime TScheduleForm::Now() const {
    return Clock ? Clock() : SystemNow();
}

void TScheduleForm::ReadPlacement() {
    const int left = ReadSettingInteger("SchWinLeft", kDesignLeft);
    const int top = ReadSettingInteger("SchWinTop", kDesignTop);
    const int width = ReadSettingInteger("SchWinWidth", kDesignWidth);
    const int height = ReadSettingInteger("SchWinHeight", kDesignHeight);
    // A kept size below the minimum is raised, so a width of 100 becomes 350. The resize has to
    // come before the check of the place, which uses the new width.
    resize(std::max(width, kMinWidth), std::max(height, kMinHeight));
    // A place on a screen that is no longer there would leave the window out of reach:
    // its top edge must touch one of the screens.
    const QRect topEdge(left, top, this->width(), 20);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Without a list of screens the kept place is taken as it is. Otherwise one touching screen is
    // enough: on a single screen of 1920 pixels starting at 0, a left edge of 2500 touches none,
    // and the window goes to its design place.
    bool onScreen = screens.isEmpty();
    for (const QScreen* s : screens) onScreen = onScreen || s->geometry().intersects(topEdge);
    move(onScreen ? QPoint(left, top) : QPoint(kDesignLeft, kDesignTop));
    // A place kept from a larger screen or a smaller scale must not put the bottom edge and
    // its size grip out of reach.
    KeepInsideFreeScreen(this);
}

// For a window, x and y include the frame, as move does, and width and height leave it out, as
// resize does. What is written here therefore comes back unchanged through ReadPlacement, without
// a shift by the frame's size.
void TScheduleForm::WritePlacement() const {
    WriteSettingInteger("SchWinLeft", x());
    WriteSettingInteger("SchWinTop", y());
    WriteSettingInteger("SchWinWidth", width());
    WriteSettingInteger("SchWinHeight", height());
}

// The grid has to exist already. The colours are set first because SetGridFont ends with a
// repaint, which then shows both the new colours and the new font.
void TScheduleForm::ApplySettings(const UserSettings& settings) {
    const QPalette& pal = palette();
    overdue_ = SettingsColour(settings.colourOverdue, pal);
    comingUp_ = SettingsColour(settings.colourComingUp, pal);
    today_ = SettingsColour(settings.colourToday, pal);
    ScheduleGrid->SetGridFont(SettingsFont(settings));
}

void TScheduleForm::FillSchedule() {
    // Noted before ShowActive changes it. The list takes the focus only when the window was
    // hidden; on a refill the focus stays where it was, for example on the check box just clicked.
    const bool wasShown = isVisible();
    list_.Fill(diary_, {cbPast->isChecked(), cbFuture->isChecked(), cbAlarmed->isChecked()}, Now());
    model_->Reset();
    // Makes the picture column square again if the user has dragged it to another width.
    ScheduleGrid->horizontalHeader()->resizeSection(scType, ScheduleGrid->RowHeight());
    ScheduleGrid->SelectRow(list_.Selected());
    ScheduleGrid->Repaint();
    ShowActive(this);
    if (!wasShown)
        ScheduleGrid->setFocus(Qt::OtherFocusReason);
}

// Serves all three check boxes; FillSchedule reads their states itself, so it does not matter
// which one changed.
void TScheduleForm::cbAlarmedClick() {
    FillSchedule();
}

void TScheduleForm::RefreshClick() {
    // With a handler set, nothing is filled here; that is left to the handler.
    if (onRefresh_)
        onRefresh_();
    else
        FillSchedule();
}

void TScheduleForm::CloseBtnClick() {
    close();
}

void TScheduleForm::bGotoEventClick() {
    const TElement& e = list_.ElementAt(ScheduleGrid->Row());
    // Covers both an absent selection, where Row gives 0, and the closing empty row.
    if (!e.HoldsEntry())
        return;
    host_.GotoEvent(e.Row, DateOf(e.When), e.Key());
    // The list stays in view beside the day, for the next entry.
    if (isVisible())
        raise();
}

void TScheduleForm::CopyClick() {
    // The text comes from the whole-list object and not from the grid, so the grid's selected row
    // is not passed along.
    QGuiApplication::clipboard()->setText(FromCp1250(list_.ClipText()));
}

// Paints one cell for both the delegate and the heading. Rows from 1 on get their ground first,
// then an entry's picture or text on top; the closing row stops after the ground. The caller sets
// the font, and for row 0 the pen as well.
void TScheduleForm::ScheduleGridDrawCell(QPainter& p, int col, int row, const QRect& rect,
                                         bool selected) {
    p.save();
    p.setClipRect(rect);
    const TElement& e = list_.ElementAt(row);
    if (row > 0) {
        const QPalette& pal = ScheduleGrid->palette();
        // Whole days are compared, so an entry at any hour of today counts.
        const bool today = e.HoldsEntry() && DateOf(e.When) == DateOf(Now());
        QColor ground = today ? today_ : pal.color(QPalette::Base);
        if (selected) {
            // The selected row is tinted, keeping its colours readable, and edged.
            const QColor highlight = pal.color(QPalette::Highlight);
            // The stronger tint shows that the list has the keyboard focus. On a ground with red
            // 255 and a highlight with red 55, the mix is 185 with focus and 215 without.
            p.fillRect(rect, Mix(ground, highlight, ScheduleGrid->hasFocus() ? 0.35 : 0.2));
            // Each cell draws its own piece of the row's two edges. QRect::bottom is the last
            // pixel line inside the rectangle, so the lower edge is not clipped away.
            p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), highlight);
            p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), highlight);
        } else {
            p.fillRect(rect, ground);
        }
    }
    const QPointF picturePos(rect.left() + 1, rect.top() + 1);
    const auto drawText = [&](const QString& text, int dx, bool bold, bool underline) {
        // The changed font stays on the painter until the final restore, so bold and underline are
        // both set on each call and nothing carries over from the one before.
        QFont f = p.font();
        f.setBold(bold);
        f.setUnderline(underline);
        p.setFont(f);
        p.drawText(QRect(rect.left() + dx, rect.top() + 2, rect.width() - dx, rect.height() - 2),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    if (row == 0) {
        switch (col) {
            case scType:
                DrawCalendarImage(p, ciAlarm, picturePos);
                break;
            case scDate:
                drawText(tr("Date"), 2, true, false);
                break;
            case scTime:
                drawText(tr("Time"), 2, true, false);
                break;
            default:
                drawText(tr("Event"), 2, true, false);
                break;
        }
    } else if (e.HoldsEntry()) {
        p.setPen(e.Past ? overdue_ : comingUp_);
        switch (col) {
            case scType:
                // Types other than these three leave the cell blank. The model's accessible text
                // names the same cases in words, so a change here belongs there too.
                if (e.EventType == etAlarm)
                    DrawCalendarImage(p, e.Past ? ciRingingAlarm : ciAlarm, picturePos);
                else if (e.EventType == etDone)
                    DrawCalendarImage(p, ciTick, picturePos);
                else if (e.EventType == etCanned)
                    DrawCalendarImage(p, ciCross, picturePos);
                break;
            case scDate:
                // The date stands only at the first entry of a day, so the rows below it read as
                // one group; the accessible text still gives it for each row.
                if (list_.FirstOfDay(row)) {
                    const QDate date = ToQDate(e.When);
                    const bool today = DateOf(e.When) == DateOf(Now());
                    // The date is drawn in two parts so that the day numbers line up whatever the
                    // length of the day name. SetGridFont measures these same two formats, so they
                    // have to change together.
                    drawText(DateText(date, u"ddd"), 2, true, today);
                    drawText(DateText(date, u"dd MMM yyyy"), ScheduleGrid->DateOffset(), true,
                             today);
                }
                break;
            case scTime:
                drawText(TimeOfDayText(e.When), 2, true, false);
                break;
            default:
                // A text too long for the column is cut by the clip rectangle; viewportEvent shows
                // it whole as a tip.
                drawText(FromCp1250(e.Text), 2, false, false);
                break;
        }
    }
    p.restore();
}

}  // namespace quimb
