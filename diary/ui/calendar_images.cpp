/*
 * Draws the diary's small pictures with QPainter on a 16 x 16 logical canvas and hands them out as
 * pixmaps, as icons or straight onto a painter. A request makes a transparent canvas sized for the
 * pixel density, and a switch on the picture index picks the drawing routine. Plain pictures are
 * cached by index and density, while pages with a day number are drawn anew on each call. The
 * icons hold only the index or the day and draw an image when asked for a density. QPixmap and the
 * shared, unlocked cache tie this code to the GUI thread.
 */
#include "diary/ui/calendar_images.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <utility>

#include "controls/drawn_icon.h"

namespace quimb {

namespace {

// Strokes sit on half pixels so that one-pixel lines fill whole pixels at 1x.
void Padlock(QPainter& p) {
    QPen shackle(QColor(96, 100, 112), 2.0, Qt::SolidLine, Qt::FlatCap);
    p.setPen(shackle);
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(5, 8);
    arc.lineTo(5, 5.5);
    // The box is centred on (8, 5.5) with radius 3, so 180 degrees is the point (5, 5.5) the path
    // has just reached, and the negative sweep goes clockwise over the top to (11, 5.5). Another
    // start angle would make arcTo add a joining line.
    arc.arcTo(QRectF(5, 2.5, 6, 6), 180, -180);
    arc.lineTo(11, 8);
    p.drawPath(arc);

    // The body comes after the shackle so that its top edge covers the two open ends.
    p.setPen(QPen(QColor(150, 104, 0), 1.0));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
    // With a pen the highlight would spread over the outline; without one it fills just the row
    // inside it, y 8 to 9.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 130));
    p.drawRect(QRectF(3, 8, 10, 1));
    p.setBrush(QColor(90, 56, 0));
    p.drawEllipse(QRectF(7, 9.5, 2, 2));
    p.drawRect(QRectF(7.5, 11, 1, 2));
}

// Everything is placed from the centre and the radius, so both clocks share one shape. For centre
// (8, 9) and radius 5.5 the bells span x 2 to 6 and 10 to 14, evenly about x 8. The parts are
// painted back to front.
void ClockBody(QPainter& p, QPointF c, qreal radius, const QColor& bells) {
    const QColor ink(40, 40, 48);
    // Bells, behind the face.
    p.setPen(QPen(ink, 1.0));
    p.setBrush(bells);
    p.drawEllipse(QRectF(c.x() - radius - 0.5, c.y() - radius - 1.5, 4, 4));
    p.drawEllipse(QRectF(c.x() + radius - 3.5, c.y() - radius - 1.5, 4, 4));
    // Legs.
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - radius + 1.5, c.y() + radius - 0.5),
               QPointF(c.x() - radius, c.y() + radius + 1));
    p.drawLine(QPointF(c.x() + radius - 1.5, c.y() + radius - 0.5),
               QPointF(c.x() + radius, c.y() + radius + 1));
    // Face and hands.
    p.setPen(QPen(ink, 1.25));
    p.setBrush(Qt::white);
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(ink, 1.25, Qt::SolidLine, Qt::RoundCap));
    // The hands show three o'clock: the upright one stops 1.5 short of the rim, the level one 2
    // short.
    p.drawLine(c, QPointF(c.x(), c.y() - radius + 1.5));
    p.drawLine(c, QPointF(c.x() + radius - 2, c.y()));
}

void AlarmClock(QPainter& p) {
    ClockBody(p, {8, 9}, 5.5, QColor(200, 40, 40));
}

void RingingAlarmClock(QPainter& p) {
    // The face is smaller and lower than the quiet clock's, which leaves room for the strokes at
    // the sides and the top.
    ClockBody(p, {8, 9.5}, 4.5, QColor(255, 60, 40));
    // The ring: short strokes beside the bells.
    p.setPen(QPen(QColor(220, 30, 30), 1.25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 5.5), QPointF(2.5, 7));
    p.drawLine(QPointF(0.75, 9.5), QPointF(2.25, 9.5));
    p.drawLine(QPointF(15, 5.5), QPointF(13.5, 7));
    p.drawLine(QPointF(15.25, 9.5), QPointF(13.75, 9.5));
    p.drawLine(QPointF(5, 1), QPointF(6, 2.25));
    p.drawLine(QPointF(11, 1), QPointF(10, 2.25));
}

void Tick(QPainter& p) {
    p.setPen(QPen(QColor(0, 150, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills an open path as if it were closed, so the brush must be off.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(2.5, 8.5);
    path.lineTo(6, 12.5);
    path.lineTo(13.5, 3.5);
    p.drawPath(path);
}

void Cross(QPainter& p) {
    p.setPen(QPen(QColor(215, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void CalendarPage(QPainter& p) {
    p.setPen(QPen(QColor(70, 70, 80), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 15, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(1, 2, 14, 2));
    // Rings of the binding.
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(3, 0, 1, 3));
    p.drawRect(QRectF(12, 0, 1, 3));
}

// Digits of 5 x 9 pixels, one text row per pixel row.
constexpr const char* kDigits[10][9] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},
    {".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {".###.", "#...#", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#..."},
    {".###.", "#...#", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "#...#", ".###."},
};

// The digit must be 0 to 9, as it indexes the table unchecked; x and y are the top-left corner in
// logical pixels.
void Digit(QPainter& p, int digit, int x, int y) {
    const QColor blue(0, 0, 200);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 5; ++col)
            if (kDigits[digit][row][col] == '#')
                p.fillRect(QRectF(x + col, y + row, 1, 1), blue);
}

void Paint(QPainter& p, int index) {
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (index) {
        case ciPadlock:
            Padlock(p);
            break;
        case ciAlarm:
            AlarmClock(p);
            break;
        case ciTick:
            Tick(p);
            break;
        case ciCross:
            Cross(p);
            break;
        case ciRingingAlarm:
            RingingAlarmClock(p);
            break;
        case ciCalendarPage:
            CalendarPage(p);
            break;
        // The empty picture and unknown indexes draw nothing and so stay transparent.
        default:
            break;
    }
}

QPixmap NewCanvas(qreal dpr) {
    // A fractional density is rounded to whole pixels: 1.25 gives 20, 1.1 gives 18 (from 17.6).
    const int side = int(std::lround(CalendarImageSize * dpr));
    QPixmap pm(side, side);
    // With the ratio set, painters on this pixmap work in logical units, so the drawing code needs
    // no scaling of its own.
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's pixels are undefined until filled.
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap CalendarImagePixmap(int index, qreal dpr) {
    // This comes before the key is made, so such a ratio shares the cache entry of 1.0.
    if (dpr <= 0)
        dpr = 1.0;
    // The pictures never change; the grid asks for them on every paint.
    static std::map<std::pair<int, qreal>, QPixmap> cache;
    const auto key = std::make_pair(index, dpr);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QPixmap pm = NewCanvas(dpr);
    {
        // The block ends the painter before the pixmap is copied into the cache.
        QPainter p(&pm);
        Paint(p, index);
    }
    cache.emplace(key, pm);
    return pm;
}

QIcon CalendarImageIcon(int index) {
    return DrawnIcon(QSize(CalendarImageSize, CalendarImageSize),
                     [index](qreal ratio) { return CalendarImagePixmap(index, ratio).toImage(); });
}

void DrawCalendarImage(QPainter& painter, int index, QPointF pos) {
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(pos, CalendarImagePixmap(index, dpr));
}

QPixmap DayPagePixmap(int day, qreal dpr) {
    if (dpr <= 0)
        dpr = 1.0;
    QPixmap pm = NewCanvas(dpr);
    {
        QPainter p(&pm);
        Paint(p, ciCalendarPage);
        // At fractional densities smoothing would leave pale seams between the squares a digit is
        // built from.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Day 27 puts 2 at x 2 and 7 at x 8, one pixel apart. The remainder keeps the tens within
        // the digit table, and a negative day leaves the page blank.
        if (day > 9) {
            Digit(p, (day / 10) % 10, 2, 5);
            Digit(p, day % 10, 8, 5);
        } else if (day >= 0) {
            Digit(p, day, 5, 5);
        }
    }
    return pm;
}

QIcon DayPageIcon(int day) {
    return DrawnIcon(QSize(CalendarImageSize, CalendarImageSize),
                     [day](qreal ratio) { return DayPagePixmap(day, ratio).toImage(); });
}

}  // namespace quimb
