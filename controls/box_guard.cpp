/*
 * Ends a test program when a dialog waits for an answer that nobody gives. InstallBoxGuard reads
 * the mode from the environment and hangs an event filter on the application object, where the
 * Show events of its windows pass through. IsAnswerBox picks the windows that count, and the
 * filter then fails at once or starts a timer that looks again after the grace time. A failure
 * reports the box's title and text and exits with code 70. The filter lets each event through, so
 * the program otherwise behaves as usual.
 */
#include "controls/box_guard.h"

#include <QApplication>
#include <QColorDialog>
#include <QErrorMessage>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

// A caption without its markup codes (nice_label.h); line breaks become spaces.
std::string PlainCaption(std::string_view marked) {
    std::string plain;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const char c = marked[i];
        if (c == '\\' && i + 1 < marked.size()) {
            // A backslash swallows the character after it, so "\bfull\b" becomes "full"; only the
            // code n leaves a space. A lone backslash at the very end is kept as text.
            if (marked[++i] == 'n')
                plain += ' ';
        } else if (c == '\r' || c == '\n') {
            // CR LF gives one space, not two: the LF finds the space that the CR has just added.
            if (plain.empty() || plain.back() != ' ')
                plain += ' ';
        } else {
            plain += c;
        }
    }
    return plain;
}

// What the box says, for the failure report.
QString BoxText(QWidget* box) {
    if (auto* form = qobject_cast<TMessageBoxForm*>(box))
        return FromCp1250(PlainCaption(form->lMessage->Caption()));
    if (auto* message = qobject_cast<QMessageBox*>(box))
        return message->text();
    if (auto* input = qobject_cast<QInputDialog*>(box))
        return input->labelText();
    if (auto* file = qobject_cast<QFileDialog*>(box))
        return file->directory().absolutePath();
    QStringList labels;
    // The remaining dialogs have no single message, so their labels are joined. isVisibleTo leaves
    // out labels that are hidden in the box itself.
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (label->isVisibleTo(box) && !label->text().isEmpty())
            labels << label->text();
    return labels.join(QLatin1Char(' '));
}

[[noreturn]] void Fail(QWidget* box, const char* when) {
    const QString report =
        QStringLiteral("a box nobody answers %1 (%2): \"%3\": %4")
            .arg(QLatin1String(when), QLatin1String(box->metaObject()->className()),
                 box->windowTitle(), BoxText(box));
    // Through Qt's messages: Qt Test puts the running test function before it.
    qCritical("quimb95: %s", qPrintable(report));
    // Flushed by hand because _Exit runs no destructors or exit handlers and need not write out
    // buffered text.
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(70);
}

class BoxGuard : public QObject {
  public:
    BoxGuard(QObject* parent, int graceMs) : QObject(parent), graceMs_(graceMs) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The isWidgetType test is what makes the static_cast below valid.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !IsAnswerBox(window))
            return false;
        if (graceMs_ <= 0)
            Fail(window, "opened under test");
        // The same box shown again starts its time again.
        const int shown = window->property(kShownCount).toInt() + 1;
        // Kept as a property of the window, so the count goes when the window goes. An unset
        // property reads as 0, so the first showing is number 1.
        window->setProperty(kShownCount, shown);
        // With a grace of 300 ms, a box shown at 0 and again at 200 is passed over by the first
        // timer, which holds 1 while the count is 2; the second decides at 500. QPointer turns
        // null if the box has been deleted meanwhile.
        QTimer::singleShot(graceMs_, this, [box = QPointer<QWidget>(window), shown, this] {
            if (box && box->isVisible() && box->property(kShownCount).toInt() == shown)
                Fail(box, qPrintable(QStringLiteral("still open after %1 ms").arg(graceMs_)));
        });
        return false;
    }

  private:
    static constexpr const char* kShownCount = "quimbBoxGuardShown";
    const int graceMs_;
};

}  // namespace

// Goes by class, derived classes included; a plain QDialog does not count, and null gives false.
bool IsAnswerBox(const QWidget* window) {
    return qobject_cast<const TMessageBoxForm*>(window) ||
           qobject_cast<const QMessageBox*>(window) || qobject_cast<const QInputDialog*>(window) ||
           qobject_cast<const QFileDialog*>(window) || qobject_cast<const QColorDialog*>(window) ||
           qobject_cast<const QFontDialog*>(window) ||
           qobject_cast<const QProgressDialog*>(window) ||
           qobject_cast<const QErrorMessage*>(window);
}

void InstallBoxGuard() {
    const QByteArray mode = qgetenv("QUIMB95_TEST_BOXES");
    // Also called from QCoreApplication's constructor (the widget tests' start-up hook),
    // before the object is a QApplication: the filter looks at widgets only.
    if (mode.isEmpty() || !QCoreApplication::instance())
        return;
    int graceMs = 0;
    if (mode != "fail") {
        bool number = false;
        graceMs = mode.toInt(&number);
        // "0" is refused as well, since a grace of 0 is how BoxGuard is told to fail at once. A
        // mistyped value ends the program, so a run cannot go on unwatched by mistake.
        if (!number || graceMs <= 0) {
            std::fprintf(stderr,
                         "quimb95: QUIMB95_TEST_BOXES is \"fail\" or milliseconds, not \"%s\"\n",
                         mode.constData());
            std::_Exit(70);
        }
    }
    auto* app = QCoreApplication::instance();
    // The application object is the parent and so deletes the guard.
    app->installEventFilter(new BoxGuard(app, graceMs));
}

}  // namespace quimb
