#include "controls/focus_return.h"

#include <QApplication>
#include <QWindow>

namespace quimb {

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

}  // namespace quimb
