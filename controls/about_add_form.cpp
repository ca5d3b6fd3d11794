#include "controls/about_add_form.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

#include "controls/calendar_picture.h"
#include "controls/desktop_font.h"
#include "controls/focus_return.h"
#include "controls/message_symbol.h"
#include "controls/nice_label.h"
#include "text/cp1250.h"
#include "text/text_helpers.h"

#ifndef QUIMB_VERSION_MAJOR
#error "the build gives the program's version (QUIMB_VERSION_MAJOR .. QUIMB_VERSION_TWEAK)"
#endif

namespace quimb {

namespace {

// The notices' fixed lines; the folders follow lines 3 and 5.
//: The about box's notices, a line each, with the label's markup: \\b switches bold
//: on and off. The file names stay as they are.
constexpr const char* kNoticeLines[] = {
    QT_TRANSLATE_NOOP("quimb::TAboutAddForm", "\\bQuimb95\\b: a diary with alarms, a notes book"),
    QT_TRANSLATE_NOOP("quimb::TAboutAddForm", "and a calculator. Free to use, copy and give away."),
    QT_TRANSLATE_NOOP("quimb::TAboutAddForm", "Your diary and notes are kept in the folder"),
    QT_TRANSLATE_NOOP("quimb::TAboutAddForm", "the program starts in, now "),
    QT_TRANSLATE_NOOP("quimb::TAboutAddForm", "as DIARY.DAT, NOTES.DAT and DiaryOld.txt."),
    QT_TRANSLATE_NOOP("quimb::TAboutAddForm", "The settings are kept in"),
};

// A notice line in the language of the windows, as the label's bytes.
std::string Notice(int line) {
    return ToCp1250(QCoreApplication::translate("quimb::TAboutAddForm", kNoticeLines[line]));
}

QFont DialogFont() {
    QFont font = DesktopFont();
    font.setPointSize(8);
    return font;
}

// A picture of ours at 32 x 32, sharp on the screen's pixel ratio.
template <typename Draw>
QPixmap Picture(qreal ratio, Draw draw) {
    QPixmap pm(QSize(32, 32) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

// The web page's picture: a globe.
void DrawGlobe(QPainter& p) {
    const QRectF ball(3, 3, 26, 26);
    QRadialGradient sea(QPointF(12, 11), 18);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(1, QColor(20, 80, 180));
    p.setPen(QPen(QColor(10, 40, 110), 1.2));
    p.setBrush(sea);
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255), 1));
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawArc(QRectF(4, -2, 24, 14), 200 * 16, 140 * 16);
    p.drawArc(QRectF(4, 20, 24, 14), 20 * 16, 140 * 16);
}

// The e-mail address's picture: a closed envelope.
void DrawEnvelope(QPainter& p) {
    const QRectF body(2, 8, 28, 18);
    p.setPen(QPen(QColor(90, 70, 30), 1.2));
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(body);
    QPainterPath flap;
    flap.moveTo(2, 8);
    flap.lineTo(16, 19);
    flap.lineTo(30, 8);
    p.setBrush(QColor(235, 220, 180));
    p.drawPath(flap);
    p.drawLine(QPointF(2, 26), QPointF(12, 16));
    p.drawLine(QPointF(30, 26), QPointF(20, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(16, 18), 2.5, 2.5);  // the seal
}

QLabel* FixedLabel(QWidget* parent, const char* name, QRect place) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    return l;
}

// A path in a notice: cut in the middle to the width, and without backslashes, which
// the label would take for markup.
std::string NoticePath(const QString& path, const QFont& font, int width) {
    QString shown =
        QFontMetrics(font).elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, width);
    shown.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ToCp1250(shown);
}

}  // namespace

std::string FileVersionText() {
    return IntToText(QUIMB_VERSION_MAJOR) + "." + IntToText(QUIMB_VERSION_MINOR) + "." +
           IntToText(QUIMB_VERSION_PATCH) + "." + IntToText(QUIMB_VERSION_TWEAK);
}

QUrl MailToUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    setPalette(p);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard's place: a dotted frame round the text.
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const int w = std::min(width(), fontMetrics().horizontalAdvance(text()) + 4);
    option.rect = QRect((width() - w) / 2, 0, w, height());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

QRect TAboutAddForm::Scaled(int x, int y, int w, int h) const {
    const auto at = [this](int v) { return int(std::lround(v * scale_)); };
    return {at(x), at(y), at(w), at(h)};
}

TAboutAddForm::TAboutAddForm(QWidget* parent) : QDialog(parent) {
    FocusReturnOnHide::Install(this);
    setObjectName(QStringLiteral("AboutAddForm"));
    setWindowTitle(tr("I N F O"));
    // A tool window whose only border icon closes it, above the other windows.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFont(DialogFont());
    // Laid out for a narrow 8-point font: a wider one widens the whole box alike, so
    // that the notices keep their lines.
    for (int line = 0; line < int(std::size(kNoticeLines)); ++line)
        scale_ = std::max(scale_, (MeasureMarkup(font(), this, Notice(line)).width + 4.0) / 249);
    scale_ = std::max(scale_, 5.0 * QFontMetrics(font()).height() / 77);
    setFixedSize(Scaled(0, 0, 265, 301).size());

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Scaled(0, 0, 265, 273));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(Scaled(12, 12, 53, 53));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(2);
    AboutIcon = FixedLabel(Panel2, "AboutIcon", Scaled(10, 10, 32, 32));

    ProductName = FixedLabel(Panel1, "ProductName", Scaled(76, 8, 181, 29));
    // The name large and bold, the version small and italic: one family with the rest.
    QFont title = DesktopFontPixels(24);
    title.setBold(true);
    ProductName->setFont(title);

    QFont version = DesktopFontPixels(11);
    version.setItalic(true);
    Label3 = FixedLabel(Panel1, "Label3", Scaled(76, 36, 21, 17));
    Label3->setFont(version);
    Label3->setText(tr("VERZIJA"));
    // The word is wider than its designed 21 pixels in any font here: the version
    // follows it rather than running over it.
    Label3->resize(std::max(21, QFontMetrics(version).horizontalAdvance(Label3->text()) + 2), 17);
    Revision = FixedLabel(Panel1, "Revision", QRect(Label3->geometry().right() + 3, 36, 0, 17));
    Revision->setFont(version);

    for (int y : {72, 112, 196}) {
        auto* line = new QFrame(Panel1);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(
            Scaled(8, y, 249, 5).adjusted(0, 3, 0, -(Scaled(0, 0, 0, 5).height() - 5)));
    }

    License = new TNiceLabel(Panel1);
    License->setObjectName(QStringLiteral("License"));
    License->setGeometry(Scaled(8, 84, 249, 25));
    Add = new TNiceLabel(Panel1);
    Add->setObjectName(QStringLiteral("Add"));
    Add->setGeometry(Scaled(8, 120, 249, 77));

    Contact1 = new TLinkLabel(Panel1);
    Contact1->setObjectName(QStringLiteral("Contact1"));
    Contact1->setGeometry(Scaled(48, 236, 169, 13));
    Contact1->setToolTip(tr("POSETITE NAS WEB SAJT"));
    connect(Contact1, &TLinkLabel::clicked, this, &TAboutAddForm::Contact1Click);
    Contact2 = new TLinkLabel(Panel1);
    Contact2->setObjectName(QStringLiteral("Contact2"));
    Contact2->setGeometry(Scaled(75, 252, 115, 13));
    Contact2->setToolTip(tr("EMAJLIRAJ MI!"));
    connect(Contact2, &TLinkLabel::clicked, this, &TAboutAddForm::Contact2Click);
    // A line of text at this font can be taller than the designed 13 pixels.
    for (TLinkLabel* link : {Contact1, Contact2})
        link->resize(link->width(), std::max(13, link->fontMetrics().height()));

    WebPicture = FixedLabel(Panel1, "WebPicture", Scaled(4, 236, 32, 32));
    MailPicture = FixedLabel(Panel1, "MailPicture", Scaled(228, 236, 32, 32));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(Scaled(103, 276, 66, 25));
    OKButton->setIcon(TickIcon());
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutAddForm::OKButtonClick);

    setTabOrder(OKButton, Contact1);
    setTabOrder(Contact1, Contact2);
    FillAboutBox();
}

void TAboutAddForm::FillAboutBox() {
    const qreal ratio = devicePixelRatioF();
    // The tray's calendar page with today's day, 32 pixels, drawn for the screen's pixels.
    const int side = int(std::lround(32 * ratio));
    QPixmap icon = QPixmap::fromImage(DrawCalendarPicture(side, QDate::currentDate().day()));
    icon.setDevicePixelRatio(side / 32.0);
    AboutIcon->setPixmap(icon);
    ProductName->setText(QString::fromLatin1(kApplicationTitle));
    Revision->setText(QString::fromLatin1(FileVersionText()));
    Revision->adjustSize();

    License->SetCaption(Notice(0) + "\\n" + Notice(1));
    // The folders as they are now, each cut in the middle to the room left on its line.
    const QFont font = Add->font();
    const int room = Add->width() - 4;
    const int afterNow = room - MeasureMarkup(font, this, Notice(3)).width;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Pellatine Labs/Quimb95.ini");
    Add->SetCaption(Notice(2) + "\\n" + Notice(3) + "\\i" +
                    NoticePath(QDir::currentPath(), font, afterNow - 8) + "\\i,\\n" + Notice(4) +
                    "\\n" + Notice(5) + "\\n\\i" + NoticePath(config, font, room - 8) + "\\i.");
    // The paths may be cut in the middle above: whole in the hint.
    Add->setToolTip(QDir::toNativeSeparators(QDir::currentPath()) + QLatin1Char('\n') +
                    QDir::toNativeSeparators(config));

    Contact1->setText(QString::fromLatin1(kProjectWebPage));
    Contact2->setText(QString::fromLatin1(kProjectMail));
    WebPicture->setPixmap(Picture(ratio, DrawGlobe));
    MailPicture->setPixmap(Picture(ratio, DrawEnvelope));
}

void TAboutAddForm::Contact1Click() {
    QDesktopServices::openUrl(QUrl(Contact1->text(), QUrl::StrictMode));
}

void TAboutAddForm::Contact2Click() {
    QDesktopServices::openUrl(MailToUrl(Contact2->text()));
}

void TAboutAddForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FillAboutBox();
    QDialog::changeEvent(event);
}

void TAboutAddForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && OnHelp) {
        OnHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutAddForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    OKButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace quimb
