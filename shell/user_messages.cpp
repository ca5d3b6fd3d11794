/*
 * Puts up error messages as message boxes, or writes them to standard error once the program has
 * been switched to unattended running. The switch is one way: a flag sends later messages to the
 * error stream, and an application-wide event filter rejects modal dialogs as they show. Work that
 * must follow the closing of open boxes can be deferred by polling.
 */
#include "shell/user_messages.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "controls/focus_return.h"
#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

bool gUnattended = false;

void ToStandardError(const std::string& text) {
    std::fprintf(stderr, "quimb95: %s\n", PlainMessageText(text).c_str());
    std::fflush(stderr);
}

// Closes a modal window unanswered; what a message box said goes to standard error.
void Dismiss(QDialog* dialog) {
    if (auto* box = qobject_cast<TMessageBoxForm*>(dialog))
        ToStandardError(box->lMessage->Caption());
    // Queued: the window may be in the middle of showing itself.
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}

class BoxDismisser : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
                Dismiss(dialog);
        return false;
    }
};

}  // namespace

void ShowErrorMessage(const std::string& text) {
    if (gUnattended)
        return ToStandardError(text);
    ShowError(text);
}

void ShowApplicationError(const std::string& text) {
    if (gUnattended)
        return ToStandardError(text);
    const FocusReturn back;
    TMessageBoxForm box(TMessageBoxForm::Kind::Error);
    back.Own(&box);
    PrepareMessageBox(box, text);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.exec();
}

void SetUnattended() {
    if (gUnattended)
        return;
    gUnattended = true;
    if (!qApp)
        return;
    qApp->installEventFilter(new BoxDismisser(qApp));
    // The filter sees only Show events still to come, so dialogs already open are dismissed here.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window);
            dialog && dialog->isVisible() && dialog->isModal())
            Dismiss(dialog);
}

// Runs `then` at once when no modal window is open, otherwise from a 10 ms poll that gives up
// waiting after two seconds. The timer belongs to `context`; if that is destroyed first, `then`
// does not run.
void AfterOpenBoxesClose(QObject* context, std::function<void()> then) {
    if (!QApplication::activeModalWidget()) {
        then();
        return;
    }
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    QElapsedTimer since;
    since.start();
    QObject::connect(poll, &QTimer::timeout, context, [poll, since, then = std::move(then)] {
        if (QApplication::activeModalWidget() && since.elapsed() < 2000)
            return;
        // Stopped first, so an event loop inside `then` cannot fire it again; deleted later,
        // because this lambda, which holds `then`, is still running.
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

bool Unattended() {
    return gUnattended;
}

// Flattens markup to one line: a backslash and n becomes a space, other backslash pairs vanish,
// and a lone final backslash stays. So "Disk\nfull\b" gives "Disk full".
std::string PlainMessageText(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            const char code = text[++i];
            if (code == 'n' || code == 'N')
                plain += ' ';
            continue;
        }
        plain += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return FromCp1250(plain).toLocal8Bit().toStdString();
}

}  // namespace quimb
