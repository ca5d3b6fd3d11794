// The keyboard goes back where it came from. A box, chooser or dialog that closes leaves
// the choice of the next active window to the window manager, which may pick any window
// of the program: what the user types next would land there (in the diary, say, instead
// of the find window that asked). Made before the box opens, this remembers the active
// window and its focused control; destroyed after it closes, it hands them back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quimb {

// Shows a window (restored, when it was minimised), raises it and gives it the keyboard.
// Besides asking the window manager for the keyboard, it makes the window the program's
// active window at once: else the window is painted in its inactive colours as it appears
// and painted whole a second time a moment later, when the window manager's activation
// arrives (the window it came over with it).
void ShowActive(QWidget* window);

class FocusReturn {
  public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    // The window that was active when this was made, if it still is there.
    QWidget* Window() const { return window_; }

    // Makes `box` (a window about to be shown) the transient of the remembered window,
    // so that the window manager, too, gives the keyboard back to it when the box goes.
    void Own(QWidget* box) const;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// The same for a window that comes and goes on its own (a dialog that is not modal, the
// help): when it closes while it has the keyboard, the window that was active when it
// appeared gets the keyboard back, on the control that had it.
class FocusReturnOnHide : public QObject {
    Q_OBJECT
  public:
    // Watches the window for the rest of its life.
    static void Install(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FocusReturnOnHide(QWidget* window) : QObject(window) {}
    QPointer<QWidget> opener_;
    QPointer<QWidget> focus_;
};

}  // namespace quimb
