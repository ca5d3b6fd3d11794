/*
 * Fits a top-level window to its screen: the frame's margins come off the free area to cap the
 * client size, then the framed rectangle is pushed back inside and the window moved to its corner.
 */
#include "controls/screen_fit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quimb {

QMargins WindowFrameMargins(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    // Equal rectangles mean there is no frame to measure, so one is estimated: a font height of 16
    // gives a top margin of 2 * 16 + 4 = 36.
    if (!window->isVisible() || inner == outer)
        return {4, 2 * window->fontMetrics().height() + 4, 4, 4};
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect FreeScreenArea(const QWidget* window) {
    const QScreen* here = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return here ? here->availableGeometry() : QRect();
}

void KeepInsideFreeScreen(QWidget* window) {
    const QRect free = FreeScreenArea(window);
    if (free.isEmpty())
        return;
    const QMargins frame = WindowFrameMargins(window);
    const QSize room = free.marginsRemoved(frame).size();
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    QRect place(window->pos(), window->size().grownBy(frame));
    if (place.right() > free.right())
        place.moveRight(free.right());
    if (place.bottom() > free.bottom())
        place.moveBottom(free.bottom());
    // Left and top come last and so win: a window whose minimum size exceeds the room overflows at
    // the right and bottom, not at the title bar.
    if (place.left() < free.left())
        place.moveLeft(free.left());
    if (place.top() < free.top())
        place.moveTop(free.top());
    window->move(place.topLeft());
}

}  // namespace quimb
