#include "controls/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace quimb {

void ShowActive(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The activation the window manager sends for it changes nothing then.
    QApplication::setActiveWindow(window);
#endif
}

FocusReturn::FocusReturn()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
    // A window that is itself only passing (a popup menu) hands over to its owner's.
    if (window_ && window_->windowType() == Qt::Popup)
        window_ = nullptr;
}

void FocusReturn::Own(QWidget* box) const {
    if (!box || !window_ || box == window_)
        return;
    box->winId();  // the native window, whose owner is set before it is mapped
    if (QWindow* owner = window_->windowHandle(); owner && box->windowHandle())
        box->windowHandle()->setTransientParent(owner);
}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible() || window_->isMinimized())
        return;
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window_)
        return;  // another box is still open: it will hand back in its turn
    window_->raise();
    window_->activateWindow();
    if (focus_ && focus_->window() == window_ && focus_->isVisible())
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}

void FocusReturnOnHide::Install(QWidget* window) {
    window->installEventFilter(new FocusReturnOnHide(window));
}

bool FocusReturnOnHide::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
        QWidget* active = QApplication::activeWindow();
        if (active && active != window && active->windowType() != Qt::Popup) {
            opener_ = active;
            focus_ = QApplication::focusWidget();
        }
    } else if (event->type() == QEvent::Hide && window->isActiveWindow() && opener_) {
        // Once the window is down: the window manager may have chosen another meanwhile.
        QTimer::singleShot(0, this, [this, window] {
            // Shown again at once (taken down to change its flags): it keeps the keyboard.
            if (window->isVisible() || !opener_ || !opener_->isVisible() || opener_->isMinimized())
                return;
            opener_->raise();
            opener_->activateWindow();
            if (focus_ && focus_->window() == opener_ && focus_->isVisible())
                focus_->setFocus(Qt::ActiveWindowFocusReason);
        });
    }
    return false;
}

}  // namespace quimb
