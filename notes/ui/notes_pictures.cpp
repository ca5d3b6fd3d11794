/*
 * Paints small pictures with QPainter calls into transparent pixmaps. The public functions hand a
 * drawing function to Render, which sets up the pixmap and an antialiased painter in logical
 * pixels; the icon functions do so twice, at ratios 1 and 2. The drawing functions pick a picture
 * by number and build it from shared helpers, back to front, so a later shape covers an earlier
 * one. The helpers leave their own pen and brush set on the painter, so whatever is drawn after
 * them has to set what it needs.
 */
#include "notes/ui/notes_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace quimb {

namespace {

// Lines of width 1 sit on half-pixel coordinates, so that they cover whole pixels at
// both densities.
const QColor kInk(0x40, 0x40, 0x40);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kGreen(0x1f, 0x9d, 0x2a);
const QColor kRed(0xd0, 0x20, 0x20);
const QColor kBlue(0x22, 0x55, 0xcc);
const QColor kHeading(0xb8, 0xd0, 0xf0);
const QColor kTextLine(0x80, 0x80, 0x80);

// A flat cap ends a line exactly at its end point, where Qt's default square cap would run on by
// half the width; the miter join keeps corners pointed.
QPen Pen(const QColor& colour, qreal width = 1.0) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A sheet of paper with its top right corner folded.
void Sheet(QPainter& p, const QRectF& r) {
    const qreal fold = 3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Every second line ends 2 short, like the uneven edge of a paragraph. With right 9.5, top 5.5,
// count 3 and step 2 the lines lie at 5.5, 7.5 and 9.5 and end at 9.5, 7.5 and 9.5.
void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step) {
    p.setPen(Pen(kTextLine));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right - (i % 2) * 2, top + i * step));
}

// A table: a heading row and the lines between its cells.
void Table(QPainter& p, const QRectF& r, int columns, int rows) {
    // The fills go first, without a pen, so that the frame and the cell lines drawn later stay
    // whole on top of them.
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(r);
    // Rounding down keeps the lines on half-pixel coordinates, and the last row takes what is
    // left: a height of 10 in 3 rows gives 3, 3 and 4.
    const qreal rowHeight = std::floor(r.height() / rows);
    p.setBrush(kHeading);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), rowHeight));
    // With the brush still set, the frame would fill the whole table with the heading colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kInk));
    p.drawRect(r);
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * rowHeight),
                   QPointF(r.right(), r.top() + i * rowHeight));
    const qreal colWidth = std::floor(r.width() / columns);
    for (int i = 1; i < columns; ++i)
        p.drawLine(QPointF(r.left() + i * colWidth, r.top()),
                   QPointF(r.left() + i * colWidth, r.bottom()));
}

// A plus or a minus in a small square of its colour, white edged, centred at c.
void Badge(QPainter& p, QPointF c, const QColor& colour, bool plus) {
    // The pen of width 1 reaches half a pixel beyond the 7 x 7 square, so the badge covers 8 x 8:
    // centred at (12, 12) it runs from 8 to 16, right into the corner of a 16 x 16 picture.
    p.setPen(Pen(kPaper));
    p.setBrush(colour);
    p.drawRect(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(QRectF(c.x() - 2.5, c.y() - 0.5, 5, 1));
    if (plus)
        p.drawRect(QRectF(c.x() - 0.5, c.y() - 2.5, 1, 5));
}

void DrawNotesPicture(QPainter& p, int picture) {
    switch (picture) {
        case npNewPage:
            Sheet(p, QRectF(2.5, 0.5, 9, 13));
            TextLines(p, 4.5, 9.5, 5.5, 3, 2);
            Badge(p, QPointF(12, 12), kGreen, true);
            break;
        case npDeletePage:
            Sheet(p, QRectF(2.5, 0.5, 9, 13));
            TextLines(p, 4.5, 9.5, 5.5, 3, 2);
            p.setPen(Pen(kRed, 2));
            p.drawLine(QPointF(9, 9), QPointF(15, 15));
            p.drawLine(QPointF(15, 9), QPointF(9, 15));
            break;
        case npTextView:
            Sheet(p, QRectF(2.5, 0.5, 11, 15));
            TextLines(p, 4.5, 11.5, 4.5, 5, 2);
            break;
        case npTableView:
            Table(p, QRectF(0.5, 2.5, 15, 11), 3, 3);
            break;
        case npFind: {
            p.setPen(Pen(kInk, 1.5));
            p.setBrush(QColor(0xd8, 0xe8, 0xff));
            p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
            // The handle starts about 4.95 from the lens's centre, within the rim, which is 1.5
            // wide around a radius of 4.5; starting further out would leave a gap.
            p.setPen(Pen(QColor(0x70, 0x40, 0x10), 3));
            p.drawLine(QPointF(10, 10), QPointF(15, 15));
            break;
        }
        case npDial: {
            p.setPen(Pen(kInk));
            p.setBrush(QColor(0xa0, 0x20, 0x20));
            p.drawRoundedRect(QRectF(2.5, 8.5, 11, 6), 1.5, 1.5);
            QPainterPath handset;
            handset.moveTo(1.5, 7.5);
            handset.cubicTo(2, 1.5, 14, 1.5, 14.5, 7.5);
            p.setPen(Pen(kInk, 3));
            // Qt fills an open path as if it were closed, so the brush left from the body would
            // colour the area under the arc.
            p.setBrush(Qt::NoBrush);
            p.drawPath(handset);
            p.setPen(Qt::NoPen);
            p.setBrush(kPaper);
            p.drawEllipse(QPointF(8, 11.5), 1.8, 1.8);
            break;
        }
        case npSend:
            p.setPen(Pen(kInk));
            p.setBrush(QColor(0xff, 0xf4, 0xd0));
            p.drawRect(QRectF(0.5, 3.5, 15, 9));
            p.drawLine(QPointF(0.5, 3.5), QPointF(8, 9));
            p.drawLine(QPointF(8, 9), QPointF(15.5, 3.5));
            break;
        case npCut:
            p.setPen(Pen(QColor(0x60, 0x60, 0x60), 1.3));
            p.drawLine(QPointF(6, 10), QPointF(11.5, 1));
            p.drawLine(QPointF(10, 10), QPointF(4.5, 1));
            p.setPen(Pen(kBlue, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
            p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
            break;
        case npCopy:
            Sheet(p, QRectF(1.5, 0.5, 8, 10));
            Sheet(p, QRectF(6.5, 5.5, 8, 10));
            TextLines(p, 8.5, 12.5, 10.5, 3, 2);
            break;
        case npPaste:
            p.setPen(Pen(kInk));
            p.setBrush(QColor(0xc8, 0x95, 0x4f));
            p.drawRect(QRectF(1.5, 2.5, 10, 12));
            p.setBrush(QColor(0xa0, 0xa0, 0xa0));
            p.drawRect(QRectF(4.5, 0.5, 4, 3));
            Sheet(p, QRectF(6.5, 5.5, 8, 10));
            TextLines(p, 8.5, 12.5, 10.5, 3, 2);
            break;
        case npPasteDate: {
            p.setPen(Pen(kInk));
            p.setBrush(kPaper);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawRect(QRectF(2, 2, 12, 3));
            p.setBrush(kInk);
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col)
                    p.drawRect(QRectF(3 + col * 3, 6.5 + row * 2.5, 2, 1.5));
            // Covers the cell at col 2, row 1: 3 + 2 * 3 = 9 across and 6.5 + 2.5 = 9 down. It has
            // to follow any change to the grid above.
            p.setBrush(kBlue);
            p.drawRect(QRectF(9, 9, 2, 1.5));
            break;
        }
        case npChangeCase: {
            p.setPen(Pen(kBlue, 1.5));
            p.setBrush(Qt::NoBrush);
            QPainterPath a;
            a.moveTo(1, 14);
            a.lineTo(4.75, 2);
            a.lineTo(8.5, 14);
            p.drawPath(a);
            // At this height the two legs are at about x 2.3 and 7.2, so the bar's ends are hidden
            // in their strokes.
            p.drawLine(QPointF(2.6, 9.75), QPointF(6.9, 9.75));
            p.drawEllipse(QPointF(11.6, 11.25), 2.25, 2.5);
            p.drawLine(QPointF(14.6, 7.5), QPointF(14.6, 14));
            break;
        }
        case npWordWrap: {
            p.setPen(Pen(kInk));
            p.drawLine(QPointF(1, 2.5), QPointF(15, 2.5));
            p.drawLine(QPointF(1, 6.5), QPointF(12, 6.5));
            p.drawLine(QPointF(1, 14.5), QPointF(8, 14.5));
            QPainterPath back;
            // Starts where the second line ends, at (12, 6.5), and stops at x 5, under the arrow
            // head that spans 3 to 6.5, so that its flat end does not show.
            back.moveTo(12, 6.5);
            back.cubicTo(16, 6.5, 16, 10.5, 12, 10.5);
            back.lineTo(5, 10.5);
            p.setPen(Pen(kBlue, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(back);
            QPainterPath head;
            head.moveTo(3, 10.5);
            head.lineTo(6.5, 7.5);
            head.lineTo(6.5, 13.5);
            head.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawPath(head);
            break;
        }
        case npInsertRow:
            Table(p, QRectF(0.5, 0.5, 11, 10), 2, 3);
            Badge(p, QPointF(12, 12), kGreen, true);
            break;
        case npDeleteRow:
            Table(p, QRectF(0.5, 0.5, 11, 10), 2, 3);
            Badge(p, QPointF(12, 12), kRed, false);
            break;
        case npSort: {
            p.setPen(Pen(kInk, 1.5));
            p.drawLine(QPointF(4, 1), QPointF(4, 11));
            QPainterPath head;
            head.moveTo(4, 15);
            head.lineTo(0.5, 10.5);
            head.lineTo(7.5, 10.5);
            head.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawPath(head);
            p.setBrush(kBlue);
            // The widths are 1.5, 3, 4.5 and 6 and the tops 2, 5.5, 9 and 12.5, so the last bar
            // ends at 15 across and 14.5 down.
            for (int i = 0; i < 4; ++i) p.drawRect(QRectF(9, 2 + i * 3.5, 1.5 + i * 1.5, 2));
            break;
        }
        case npSum: {
            QPainterPath sigma;
            sigma.moveTo(13, 4);
            sigma.lineTo(13, 2);
            sigma.lineTo(3, 2);
            sigma.lineTo(8.5, 8);
            sigma.lineTo(3, 14);
            sigma.lineTo(13, 14);
            sigma.lineTo(13, 12);
            p.setPen(Pen(kInk, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(sigma);
            break;
        }
        case npProduct:
            p.setPen(Pen(kInk, 2.2));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        case npHelp: {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            QPainterPath mark;
            mark.moveTo(5.5, 6);
            mark.cubicTo(5.5, 2.5, 10.5, 2.5, 10.5, 5.5);
            mark.cubicTo(10.5, 7.5, 8, 7.5, 8, 10);
            p.setPen(Pen(kPaper, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(mark);
            p.setPen(Qt::NoPen);
            p.setBrush(kPaper);
            p.drawRect(QRectF(7, 11.5, 2, 2));
            break;
        }
        // A number with no picture, such as NotesPictureCount, paints nothing and so leaves the
        // pixmap transparent.
        default:
            break;
    }
}

void DrawTreePicture(QPainter& p, int picture) {
    if (picture == tpTable) {
        Table(p, QRectF(0.5, 1.5, 11, 9), 2, 3);
        return;
    }
    // Any number other than tpTable gets the sheet of text.
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 0.5, 9, 11));
    TextLines(p, 3.5, 8.5, 3.5, 4, 2);
}

template <typename Draw>
QPixmap Render(int size, qreal devicePixelRatio, Draw draw) {
    // Zero, negative and NaN ratios fall back to 1, since they could give no usable pixmap size.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up, so that a fractional ratio does not cut off the edge: 12 at 1.3 is 15.6 and
    // gives 16 pixels.
    QPixmap pixmap(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)));
    // Set before the painter is made, so that the painter maps logical coordinates to device
    // pixels; the drawing code then works in the same units at any ratio.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

// Crisp on ordinary and on doubled screens alike.
template <typename Pixmap>
QIcon OneAndTwoTimes(Pixmap pixmap) {
    // Both pixmaps have the same logical size and differ in their ratio, by which QIcon chooses
    // between them.
    QIcon icon;
    icon.addPixmap(pixmap(1.0));
    icon.addPixmap(pixmap(2.0));
    return icon;
}

}  // namespace

QPixmap NotesPicturePixmap(int picture, qreal devicePixelRatio) {
    return Render(NotesPictureSize, devicePixelRatio,
                  [picture](QPainter& p) { DrawNotesPicture(p, picture); });
}

QIcon NotesPictureIcon(int picture) {
    return OneAndTwoTimes([picture](qreal ratio) { return NotesPicturePixmap(picture, ratio); });
}

QPixmap TreePicturePixmap(int picture, qreal devicePixelRatio) {
    return Render(TreePictureSize, devicePixelRatio,
                  [picture](QPainter& p) { DrawTreePicture(p, picture); });
}

QIcon TreePictureIcon(int picture) {
    return OneAndTwoTimes([picture](qreal ratio) { return TreePicturePixmap(picture, ratio); });
}

}  // namespace quimb
