// Shift+F10 opens a control's context menu as the Menu key does: the toolkit makes the
// Menu key a context-menu request on X11 but leaves Shift+F10, the other key desktops
// use for it, a plain key. Installed once on the application.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace quimb {

class KeyboardMenus : public QObject {
    Q_OBJECT
  public:
    explicit KeyboardMenus(QObject* parent = nullptr) : QObject(parent) {}
    // Installs one filter on the application (the application owns it).
    static void Install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sends a keyboard context-menu request to the widget, at its text cursor or current cell
// (the centre of the widget otherwise); true when the widget took it.
bool RequestKeyboardMenu(QWidget* widget);
// Where a keyboard context menu of the widget belongs, in its own coordinates.
QPoint KeyboardMenuPoint(const QWidget* widget);

}  // namespace quimb
