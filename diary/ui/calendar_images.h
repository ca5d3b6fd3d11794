// The small pictures of the diary (the calendar image list): drawn here in code at
// 16 x 16 logical pixels, for the pixel density they are shown at.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointF>

class QPainter;

namespace quimb {

enum CalendarImageIndex {
    ciPadlock = 0,       // an entry's lock
    ciAlarm = 1,         // type alarm
    ciTick = 2,          // type done: a green tick
    ciCross = 3,         // type cancelled: a red cross
    ciRingingAlarm = 4,  // a fired or past alarm
    ciCalendarPage = 5,  // a blank calendar page, the ground of the day number
    ciEmpty = 6,         // fully transparent (the tray's blink)
    CalendarImageCount = 7,
};

constexpr int CalendarImageSize = 16;

// Picture index drawn for the given device pixel ratio (the result carries that ratio,
// so its logical size is always 16 x 16). An unknown index gives the empty picture.
QPixmap CalendarImagePixmap(int index, qreal devicePixelRatio = 1.0);
// The same picture as an icon, drawn for the density of wherever it is shown.
QIcon CalendarImageIcon(int index);
// Draws picture index with its top-left corner at pos, at the painter's pixel density.
void DrawCalendarImage(QPainter& painter, int index, QPointF pos);

// The calendar page with a day of the month in blue digits (5 x 9 each): one digit at
// x 5, two at x 2 and x 8, both at y 5. The tray icon and the "DANAS" button show it.
QPixmap DayPagePixmap(int day, qreal devicePixelRatio = 1.0);
QIcon DayPageIcon(int day);

}  // namespace quimb
