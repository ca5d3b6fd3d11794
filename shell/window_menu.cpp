/*
 * Puts the tray menu's own actions, plus two alarm strip commands, into a second menu for the main
 * window, and answers that menu's keys. The button, F10 and a context menu request on the tab bar
 * all end in a popup of pmWindow. A menu item and its key run the same method, GotoNewestAlarm or
 * CloseAlarmStrips. Which strips are open is not stored here: each use asks the form's Alarms
 * again.
 */
#include "shell/window_menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "controls/keyboard_menus.h"
#include "diary/ui/alarm_form.h"
#include "diary/ui/day_page.h"
#include "shell/quimb_form.h"

namespace quimb {

WindowMenu::WindowMenu(TQuimbForm& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("WindowMenu"));
    KeyboardMenus::Install();
    pmWindow = new QMenu(&form);
    pmWindow->setObjectName(QStringLiteral("pmWindow"));
    pmWindow->setTitle(tr("MENI"));
    // The same actions as the tray menu: one enabled state, one handler, one order. The
    // alarm strips' two commands go after the acknowledgement, their kin.
    mGotoAlarm = new QAction(tr("IDI &NA ALARM"), this);
    mGotoAlarm->setObjectName(QStringLiteral("mGotoAlarm"));
    mGotoAlarm->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    mCloseAlarms = new QAction(tr("ZATVORI SVE A&LARME"), this);
    mCloseAlarms->setObjectName(QStringLiteral("mCloseAlarms"));
    mCloseAlarms->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    // The keys are taken by KeyDown, whichever control has the focus; here they are
    // only shown beside the items.
    for (QAction* action : {mGotoAlarm, mCloseAlarms})
        action->setShortcutContext(Qt::WidgetShortcut);
    connect(mGotoAlarm, &QAction::triggered, this, [this] { GotoNewestAlarm(); });
    connect(mCloseAlarms, &QAction::triggered, this, [this] { CloseAlarmStrips(); });
    // The list is walked once: an action added to pmMain afterwards does not appear here. The two
    // alarm commands get their place only when MenuReminder is met.
    for (QAction* action : form.pmMain->actions()) {
        pmWindow->addAction(action);
        if (action == form.MenuReminder) {
            pmWindow->addAction(mGotoAlarm);
            pmWindow->addAction(mCloseAlarms);
        }
    }
    // Popup and the tab bar refresh the items themselves; this connection also covers a direct
    // call of pmWindow->popup.
    connect(pmWindow, &QMenu::aboutToShow, this, &WindowMenu::UpdateAlarmItems);

    MenuButton = new QToolButton(form.PageControl);
    MenuButton->setObjectName(QStringLiteral("MenuButton"));
    MenuButton->setAutoRaise(true);
    MenuButton->setText(tr("MENI"));
    MenuButton->setToolTip(tr("MENI (F10)"));
    MenuButton->setAccessibleName(tr("MENI"));
    MenuButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    MenuButton->setIcon(form.TodayPicture().isNull() ? form.windowIcon() : form.TodayPicture());
    // Tab can reach the button, but a mouse click leaves the focus where it was.
    MenuButton->setFocusPolicy(Qt::TabFocus);
    connect(&form, &TQuimbForm::TodayPictureChanged, MenuButton, &QToolButton::setIcon);
    connect(MenuButton, &QToolButton::clicked, this, &WindowMenu::Popup);
    form.PageControl->setCornerWidget(MenuButton, Qt::TopRightCorner);

    // The Menu key and Shift+F10 on the tab bar come as a context menu request.
    QTabBar* tabs = form.PageControl->tabBar();
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](QPoint pos) {
        UpdateAlarmItems();
        pmWindow->popup(tabs->mapToGlobal(pos));
    });
}

// An AlarmRow above 0 marks an alarm strip; reminder notes have 0. Only the menu items are greyed:
// KeyDown calls the methods directly, whatever the enabled state.
void WindowMenu::UpdateAlarmItems() {
    bool alarms = false;
    for (const TAlarmForm* popup : form_.Alarms->OpenPopups())
        alarms = alarms || popup->AlarmRow > 0;
    mGotoAlarm->setEnabled(alarms);
    mCloseAlarms->setEnabled(alarms);
}

void WindowMenu::Popup() {
    UpdateAlarmItems();
    const QRect button = MenuButton->rect();
    // Lines up the right edges. With the button's right pixel at x = 500 and a menu 200 wide, the
    // menu starts at 500 - 199 = 301 and covers 301 to 500.
    pmWindow->popup(MenuButton->mapToGlobal(button.bottomRight()) -
                    QPoint(pmWindow->sizeHint().width() - 1, 0));
}

bool WindowMenu::KeyDown(const QKeyEvent* event) {
    // The tests below compare modifiers exactly, so a keypad flag would spoil a match. Shift+F10
    // does not match F10 here.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_F10 && mods == Qt::NoModifier) {
        Popup();
        return true;
    }
    // The key counts as handled even when no alarm strip is open.
    if (key == Qt::Key_G && mods == Qt::ControlModifier) {
        GotoNewestAlarm();
        return true;
    }
    if (key == Qt::Key_G && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        CloseAlarmStrips();
        return true;
    }
    // The day page's moves through days and months, whichever of its controls has the
    // keyboard.
    return form_.PageControl->currentWidget() == form_.CalendarPage && form_.DayPage->DayKey(event);
}

bool WindowMenu::GotoNewestAlarm() {
    const QList<TAlarmForm*> open = form_.Alarms->OpenPopups();
    // Walks from the end of the list, where the newest popup stands, past any notes. With rows 2,
    // 3 and 0 in that order, the strip of row 3 is chosen.
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if ((*it)->AlarmRow > 0) {
            (*it)->bGotoEventClick();
            return true;
        }
    return false;
}

int WindowMenu::CloseAlarmStrips() {
    int closed = 0;
    for (TAlarmForm* popup : form_.Alarms->OpenPopups())
        if (popup->AlarmRow > 0) {
            popup->bCloseClick();
            ++closed;
        }
    return closed;
}

}  // namespace quimb
