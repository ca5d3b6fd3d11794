#include "controls/message_box.h"

#include <qdrawutil.h>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "controls/desktop_font.h"
#include "controls/focus_return.h"
#include "controls/message_symbol.h"
#include "controls/nice_label.h"

namespace quimb {

namespace {

// The thin raised frame around the client area: a two-pixel bevel and one pixel of face.
constexpr int kFrame = 3;
constexpr int kClientHeight = 104;
constexpr int kMessageLeft = 64;
constexpr int kMessageTop = 16;
// Client width beyond the message: its left edge and a right margin of 12.
constexpr int kRightMargin = 12;

QFont MessageFont() {
    // The layout (25-pixel buttons, a 53-pixel "ISKLJUCI") is made for a sans serif 11
    // pixels high: the desktop's own, as in every other window.
    return DesktopFontPixels(11);
}

}  // namespace

TMessageBoxForm::TMessageBoxForm(Kind kind)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lSymbol(new TMessageSymbolView),
      lMessage(new TNiceLabel),
      bOK(new QPushButton),
      bCancel(new QPushButton) {
    setWindowTitle(tr("PORUKA"));
    setWindowModality(Qt::ApplicationModal);
    setFont(MessageFont());

    client_ = new QWidget(this);
    client_->setGeometry(kFrame, kFrame, 122, kClientHeight);
    for (QWidget* child : {static_cast<QWidget*>(lSymbol), static_cast<QWidget*>(lMessage),
                           static_cast<QWidget*>(bOK), static_cast<QWidget*>(bCancel)}) {
        child->setParent(client_);
    }
    lSymbol->setGeometry(0, 0, 57, 61);
    lMessage->move(kMessageLeft, kMessageTop);
    lMessage->SetAutoSize(true);
    lMessage->installEventFilter(this);
    bOK->setGeometry(4, 72, 53, 25);
    bOK->setIcon(TickIcon());
    bOK->setText(tr("OK"));
    bOK->setDefault(true);
    bCancel->setGeometry(64, 72, 53, 25);
    bCancel->setText(tr("ISKLJUCI"));
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);

    switch (kind) {
        case Kind::Information:
            lSymbol->SetSymbol(MessageSymbol::TickedBox, MarkupColor('2'));  // green
            bCancel->hide();
            break;
        case Kind::Error:
            lSymbol->SetSymbol(MessageSymbol::CrossedBox, MarkupColor('1'));  // maroon
            bCancel->hide();
            break;
        case Kind::Question:
            lSymbol->SetSymbol(MessageSymbol::Drop, MarkupColor('<'));  // blue
            bOK->setText(tr("Yes"));
            bCancel->setText(tr("No"));
            bCancel->show();
            break;
    }
    FitWindow();
}

int TMessageBoxForm::ClientWidth() const {
    return width() - 2 * kFrame;
}

int TMessageBoxForm::ClientHeight() const {
    return height() - 2 * kFrame;
}

void TMessageBoxForm::FitWindow() {
    const int wanted = lMessage->x() + lMessage->width() + kRightMargin;
    if (ClientWidth() != wanted || ClientHeight() != kClientHeight) {
        setFixedSize(wanted + 2 * kFrame, kClientHeight + 2 * kFrame);
        client_->resize(wanted, kClientHeight);
        update();
    }
    // Only the right and bottom edges are pulled in: the box opens at the pointer, so
    // it can only run off those sides of the pointer's screen.
    const QScreen* screen = QGuiApplication::screenAt(pos());
    if (screen == nullptr)
        screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    QPoint place = pos();
    if (place.y() + height() > area.y() + area.height()) {
        place.setY(area.y() + area.height() - height() - 1);
    }
    if (place.x() + width() > area.x() + area.width()) {
        place.setX(area.x() + area.width() - width() - 1);
    }
    if (place != pos())
        move(place);
}

bool TMessageBoxForm::eventFilter(QObject* watched, QEvent* event) {
    // The message sizes itself to its text; the box follows.
    if (watched == lMessage && event->type() == QEvent::Resize)
        FitWindow();
    return QDialog::eventFilter(watched, event);
}

void TMessageBoxForm::changeEvent(QEvent* event) {
    // Back to the top of the stay-on-top windows whenever it becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        raise();
    QDialog::changeEvent(event);
}

void TMessageBoxForm::keyPressEvent(QKeyEvent* event) {
    // Information and error boxes have no cancel: Esc does nothing there.
    if (event->matches(QKeySequence::Cancel) && bCancel->isHidden()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The box has no title bar: a press anywhere on its own surface moves it. The buttons
// take their own presses, so they never get here.
void TMessageBoxForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    event->accept();
    if (windowHandle() != nullptr && windowHandle()->startSystemMove())
        return;
    // Without a window manager that moves windows, follow the pointer ourselves.
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void TMessageBoxForm::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TMessageBoxForm::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void TMessageBoxForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void TMessageBoxForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitWindow();
}

void PrepareMessageBox(TMessageBoxForm& box, const std::string& text) {
    box.lMessage->SetCaption(text);
    box.bOK->setFocus();
    box.move(QCursor::pos());
    box.FitWindow();
}

namespace {

int RunBox(TMessageBoxForm::Kind kind, const std::string& text) {
    const FocusReturn back;
    TMessageBoxForm box(kind);
    back.Own(&box);
    PrepareMessageBox(box, text);
    return box.exec();
}

}  // namespace

void ShowInformation(const std::string& text) {
    RunBox(TMessageBoxForm::Kind::Information, text);
}

void ShowError(const std::string& text) {
    RunBox(TMessageBoxForm::Kind::Error, text);
}

bool AskYesNo(const std::string& text) {
    return RunBox(TMessageBoxForm::Kind::Question, text) == QDialog::Accepted;
}

}  // namespace quimb
