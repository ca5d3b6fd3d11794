/*
 * Turns Shift+F10 into a context-menu event for the focused widget. An event filter on the
 * application catches the key press and RequestKeyboardMenu sends the event, placed by
 * KeyboardMenuPoint.
 */
#include "controls/keyboard_menus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace quimb {

void KeyboardMenus::Install() {
    // Needs the application object to exist; a repeated call finds the first filter and adds none.
    if (qApp->findChild<KeyboardMenus*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new KeyboardMenus(qApp));
}

QPoint KeyboardMenuPoint(const QWidget* widget) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        // visualRect is in viewport coordinates, so the point is mapped to the view. With no
        // current cell, or one scrolled out of sight, the text cursor is tried next.
        const QRect cell = view->visualRect(view->currentIndex());
        if (cell.isValid() && view->viewport()->rect().intersects(cell))
            return view->viewport()->mapTo(widget, cell.center());
    }
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor.isValid() && widget->rect().contains(cursor.center()))
        return cursor.bottomLeft();
    return widget->rect().center();
}

bool RequestKeyboardMenu(QWidget* widget) {
    if (!widget || widget->contextMenuPolicy() == Qt::NoContextMenu)
        return false;
    const QPoint pos = KeyboardMenuPoint(widget);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, widget->mapToGlobal(pos));
    // Delivered before the call returns, so the event can live on the stack and its accepted flag
    // is the widget's answer.
    QApplication::sendEvent(widget, &request);
    return request.isAccepted();
}

bool KeyboardMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored, but any further modifier, as in Ctrl+Shift+F10, leaves the key
    // alone.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F10 || mods != Qt::ShiftModifier)
        return false;
    // A key travels up from the focused widget: it is taken at its first stop only.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus)
        return false;
    RequestKeyboardMenu(focus);
    // Consumed even when the widget declined the menu.
    return true;
}

}  // namespace quimb
