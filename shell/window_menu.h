// The window's own menu: every command of the tray menu, in its order, plus the alarm
// strips' keys, reachable from the main window on every desktop (a desktop without a
// tray host has no other way to quit or acknowledge). It opens by F10, by the Menu key or
// Shift+F10 on the tab bar and by the button at the tab bar's right end.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace quimb {

class TQuimbForm;

class WindowMenu : public QObject {
    Q_OBJECT
  public:
    // Builds the menu from the form's tray menu as it stands (pmMain must exist).
    explicit WindowMenu(TQuimbForm& form);

    QMenu* pmWindow = nullptr;
    QToolButton* MenuButton = nullptr;
    QAction* mGotoAlarm = nullptr;
    QAction* mCloseAlarms = nullptr;

    // A key the main window saw first; true when it was one of the menu's.
    bool KeyDown(const QKeyEvent* event);
    // Opens the menu below its button, its first item active, for the keyboard.
    void Popup();
    // The newest alarm strip still open goes to its entry, as its go-to button does;
    // false when no alarm strip is open.
    bool GotoNewestAlarm();
    // Closes every alarm strip, acknowledging as each strip's close button does;
    // reminder notes stay. Returns how many were closed.
    int CloseAlarmStrips();

  private:
    void UpdateAlarmItems();
    TQuimbForm& form_;
};

}  // namespace quimb
