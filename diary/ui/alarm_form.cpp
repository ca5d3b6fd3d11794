#include "diary/ui/alarm_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "controls/drawn_icon.h"
#include "controls/focus_return.h"
#include "diary/ui/calendar_images.h"
#include "diary/ui/time_entry.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

constexpr int kStripHeight = 25;
constexpr int kTimeWidth = 65;
constexpr int kStackGap = 4;
constexpr int kStackWrap = 600;
// A line of a strip holds at least this many characters, however small the screen.
constexpr int kMinMessageChars = 30;
constexpr int kPictureSize = 16;

// Pictures are drawn in 16 x 16 logical pixels at the density asked for.
template <typename Draw>
QPixmap DrawPicture(qreal ratio, Draw&& draw) {
    if (!(ratio > 0))
        ratio = 1;
    const int side = std::max(1, int(std::lround(kPictureSize * ratio)));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

QToolButton* NewStripButton(QWidget* parent, const QIcon& picture, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setFixedSize(kStripHeight, kStripHeight);
    button->setAutoRaise(true);
    button->setIcon(picture);
    button->setIconSize(QSize(kPictureSize, kPictureSize));
    button->setToolTip(QCoreApplication::translate("quimb::TAlarmForm", hint));
    button->setAccessibleName(button->toolTip());  // a picture alone says nothing
    button->setCursor(Qt::PointingHandCursor);
    // A click must never move the keyboard focus away from what the user works in.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A strip is a notification to screen readers: shown, it is read out without taking the
// focus from what the user works in.
QAccessibleInterface* AlarmFormFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TAlarmForm::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

QPixmap GotoEventPicture(qreal ratio) {
    return DrawPicture(ratio, [](QPainter& p) {
        // A day page with a red heading, and an arrow leading into it.
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 8.5, 11.5));
        p.fillRect(QRectF(7, 3, 8, 3), QColor(200, 30, 30));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawLine(QPointF(9, 8.5), QPointF(13.5, 8.5));
        p.drawLine(QPointF(9, 11.5), QPointF(13.5, 11.5));
        QPainterPath arrow;
        arrow.moveTo(0.5, 7);
        arrow.lineTo(5, 7);
        arrow.lineTo(5, 4);
        arrow.lineTo(10, 9);
        arrow.lineTo(5, 14);
        arrow.lineTo(5, 11);
        arrow.lineTo(0.5, 11);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0, 60, 150), 1));
        p.setBrush(QColor(30, 110, 230));
        p.drawPath(arrow);
    });
}

QPixmap ClosePicture(qreal ratio) {
    return DrawPicture(ratio, [](QPainter& p) {
        p.setPen(QPen(QColor(150, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon GotoEventIcon() {
    return DrawnIcon(QSize(kPictureSize, kPictureSize),
                     [](qreal ratio) { return GotoEventPicture(ratio).toImage(); });
}

QIcon CloseIcon() {
    return DrawnIcon(QSize(kPictureSize, kPictureSize),
                     [](qreal ratio) { return ClosePicture(ratio).toImage(); });
}

TAlarmForm::TAlarmForm(AlarmHost& host) : host_(host) {
    static const bool accessible = [] {
        QAccessible::installFactory(&AlarmFormFactory);
        return true;
    }();
    (void)accessible;
    // A tool window keeps out of the task bar; it stays on top and is never activated,
    // so typing elsewhere when it appears cannot dismiss it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt shows hints only over the active window, which the strip never is: without this
    // the buttons' hints and a cut-short message's whole text could never be read.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    // A thin dark edge, as tooltips have, keeps the strip apart from what lies behind.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);
    setAutoFillBackground(true);

    Image = new QLabel(this);
    Image->setFixedSize(kStripHeight, kStripHeight);
    Image->setAlignment(Qt::AlignCenter);

    Time = new QLabel(QStringLiteral("hh:mm"), this);
    Time->setFixedSize(kTimeWidth, kStripHeight);
    Time->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont timeFont = Time->font();
    timeFont.setPixelSize(21);
    timeFont.setBold(true);
    Time->setFont(timeFont);

    Message = new QLabel(this);
    // Plain text: an ampersand or a "<" in the entry shows as typed.
    Message->setTextFormat(Qt::PlainText);
    Message->setMinimumHeight(kStripHeight);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont messageFont = Message->font();
    messageFont.setPixelSize(13);
    Message->setFont(messageFont);

    ClosePanel = new QWidget(this);
    auto* buttons = new QHBoxLayout(ClosePanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    bGotoEvent = NewStripButton(ClosePanel, GotoEventIcon(),
                                QT_TRANSLATE_NOOP("quimb::TAlarmForm", "SKOK NA ZAPIS U DNEVNIKU"));
    bClose = NewStripButton(ClosePanel, CloseIcon(),
                            QT_TRANSLATE_NOOP("quimb::TAlarmForm", "OBRISATI PORUKU"));
    buttons->addWidget(bGotoEvent);
    buttons->addWidget(bClose);
    connect(bGotoEvent, &QToolButton::clicked, this, &TAlarmForm::bGotoEventClick);
    connect(bClose, &QToolButton::clicked, this, &TAlarmForm::bCloseClick);

    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);  // the frame keeps its own margin
    strip->setSpacing(0);
    // The strip is exactly as wide as its parts; it grows with the message.
    strip->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* part : std::initializer_list<QWidget*>{Image, Time, Message, ClosePanel})
        strip->addWidget(part);
}

void TAlarmForm::FormActivate() {
    if (QLayout* strip = layout())
        strip->activate();
    adjustSize();
}

void TAlarmForm::showEvent(QShowEvent* event) {
    FormActivate();
    QFrame::showEvent(event);
}

void TAlarmForm::bCloseClick() {
    host_.AcknowledgeAlarm();
    close();
}

void TAlarmForm::bGotoEventClick() {
    host_.AcknowledgeAlarm();
    host_.GotoEvent(AlarmRow, AlarmDate, AlarmEntry);
}

void TAlarmForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // Any point of the strip drags it; the window manager does the moving where it can.
    if (QWindow* window = windowHandle(); window && window->startSystemMove()) {
        event->accept();
        return;
    }
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
    event->accept();
}

void TAlarmForm::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void TAlarmForm::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        event->accept();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

AlarmPopups::AlarmPopups(AlarmHost& host, QObject* parent) : QObject(parent), host_(host) {}

AlarmPopups::~AlarmPopups() {
    // Pop-ups are windows of their own (so that hiding the main window leaves them on
    // the screen); the ones still open go with their owner.
    for (const QPointer<TAlarmForm>& popup : popups_) delete popup.data();
}

QList<TAlarmForm*> AlarmPopups::OpenPopups() const {
    QList<TAlarmForm*> open;
    for (const QPointer<TAlarmForm>& popup : popups_)
        if (popup)
            open.append(popup.data());
    return open;
}

TAlarmForm* AlarmPopups::ShowAlarm(const std::string& message, int row, const EntryKey& entry) {
    popups_.removeIf([](const QPointer<TAlarmForm>& p) { return p.isNull(); });
    auto* form = new TAlarmForm(host_);
    popups_.append(form);

    const AlarmClock clock = host_.AlarmClockNow();
    form->Image->setPixmap(CalendarImagePixmap(ciRingingAlarm, form->devicePixelRatioF()));
    QPalette timePalette = form->Time->palette();
    timePalette.setColor(QPalette::WindowText, SettingsColour(overdueColour_, timePalette));
    form->Time->setPalette(timePalette);
    form->Time->setText(
        QString::fromLatin1(TimeText(std::uint16_t(clock.hour * 100 + clock.minute))));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QString text = FromCp1250(message);
    form->setWindowTitle(text);
    // Read out as a whole: its time, then its text.
    form->setAccessibleName(form->Time->text().isEmpty()
                                ? text
                                : form->Time->text() + QLatin1Char(' ') + text);
    form->setAccessibleDescription(row > 0 ? TAlarmForm::tr("alarm")
                                           : TAlarmForm::tr("reminder note"));
    form->AlarmDate = clock.now;
    form->AlarmRow = row;
    form->AlarmEntry = entry;
    form->bGotoEvent->setVisible(row > 0);
    // A long text wraps within about a third of the screen's width rather than making a
    // strip across the screen (over the panel and the tray); one too long even for a
    // quarter of the screen's height is cut short, and shown whole in the hint.
    const int room =
        std::max(kMinMessageChars * QFontMetrics(form->Message->font()).averageCharWidth(),
                 desk.width() / 3 - form->Image->width() - form->Time->width() -
                     form->ClosePanel->sizeHint().width());
    const int maxLines = std::max(1, std::max(kStripHeight, desk.height() / 4) /
                                         QFontMetrics(form->Message->font()).lineSpacing());
    bool cut = false;
    // Each line keeps a space's margin at both ends, as the single line always had.
    const int margin = 2 * QFontMetrics(form->Message->font()).horizontalAdvance(QLatin1Char(' '));
    QStringList lines = WrapToWidth(text, form->Message->font(), room - margin, maxLines, &cut)
                            .split(QLatin1Char('\n'));
    for (QString& line : lines) line = QLatin1Char(' ') + line + QLatin1Char(' ');
    if (cut)
        lines.back().chop(1);  // the ellipsis ends it
    form->Message->setText(lines.join(QLatin1Char('\n')));
    if (cut)
        form->Message->setToolTip(text);
    form->FormActivate();

    // Down the left edge of the free part of the screen, back to the top once past 600
    // pixels or its bottom, clear of the main window's title bar.
    int top = NextAlarmTop_;
    if (top > 0 && desk.top() + top + form->height() > desk.bottom())
        top = 0;
    QRect place(desk.topLeft() + QPoint(0, top), form->size());
    const QRect avoid = host_.KeepClear();
    if (avoid.isValid() && place.intersects(avoid))
        place.moveTop(avoid.bottom() + 1);
    if (place.bottom() > desk.bottom())
        place.moveBottom(desk.bottom());
    form->move(place.topLeft());
    NextAlarmTop_ = place.bottom() + 1 - desk.top() + kStackGap;
    if (NextAlarmTop_ > kStackWrap)
        NextAlarmTop_ = 0;

    form->show();
    return form;
}

QString WrapToWidth(const QString& text, const QFont& font, int width, int maxLines, bool* cut) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    const bool tooMany = lines.size() > maxLines;
    if (cut)
        *cut = tooMany;
    if (tooMany) {
        // The last line that shows ends in an ellipsis, with what follows it.
        const QString rest = QStringList(lines.mid(maxLines - 1)).join(QString());
        lines.resize(maxLines);
        lines.back() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
    }
    // A line ends where it broke; the space it broke at is not kept.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].size() > 1 && lines[i].back().isSpace())
            lines[i].chop(1);
    return lines.join(QLatin1Char('\n'));
}

int ReminderInputWidth(const QWidget& box) {
    QFont title = box.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    constexpr int kTitleBarButtons = 120;  // icon, minimise, maximise, close
    return QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
}

void AlarmPopups::MenuReminderClick(QWidget* dialogParent) {
    const FocusReturn back;
    QInputDialog box(dialogParent);
    box.setObjectName(QStringLiteral("ReminderInput"));
    box.setWindowTitle(TAlarmForm::tr("Make a Stick-On Reminder Note"));
    box.setLabelText(TAlarmForm::tr("Enter the Message"));
    box.setInputMode(QInputDialog::TextInput);
    // Wide enough for its title beside the title bar's buttons: the window manager's
    // title font is commonly a little larger and bolder than the window's.
    // (The box's layout sets its least size from its contents: the text field widens it.)
    if (auto* field = box.findChild<QLineEdit*>())
        field->setMinimumWidth(ReminderInputWidth(box) -
                               2 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (box.exec() != QDialog::Accepted)
        return;
    const QString answer = box.textValue();
    if (answer.isEmpty())
        return;
    ShowAlarm(ToCp1250(answer), 0);
}

}  // namespace quimb
