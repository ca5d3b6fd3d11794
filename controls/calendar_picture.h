// The calendar page with a number on it at any size: the tray's picture, the windows'
// icon and the installed application icon. At 16 and 32 pixels it is the pixel design
// of the tray (DrawTrayPicture); at other sizes the same design is laid out anew on the
// size's own pixel grid, so that every edge falls on a whole pixel: nothing is an
// enlargement or a shrinking of another size.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <vector>

namespace quimb {

// The picture as shapes in the pixels of a square of `side`.
struct CalendarPictureShapes {
    struct Block {
        QRect rect;
        QColor colour;
    };
    std::vector<Block> blocks;  // page, band, rings and, when small, the pixel digits
    QPainterPath digits;        // large sizes: the number as strokes
    qreal strokeWidth = 0;
    QColor digitColour;
};

// The shapes for a side of 16 pixels or more; number is 0..99 (a day, or 95 for the
// program's icon).
CalendarPictureShapes LayOutCalendarPicture(int side, int number);

// The picture drawn on a transparent square of side x side device pixels; an empty
// square when not visible.
QImage DrawCalendarPicture(int side, int number, bool visible = true);

// The picture as an SVG document of side x side units, from the same shapes.
QString CalendarPictureSvg(int side, int number);

// An icon that draws the picture for exactly the device pixels of the place it is asked
// for, whatever the size and the pixel density: for the tray and the windows.
QIcon CalendarIcon(int number, bool visible = true);

}  // namespace quimb
