/*
 * Paints the handset and the envelope in code, reading no image file, and packs them into one
 * QIcon. ContactPicture calls Draw once for each of five pixel ratios, so the icon holds a pixmap
 * ready for each.
 */
#include "notes/ui/contact_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quimb {

namespace {

QPixmap Draw(ContactKind kind, qreal ratio) {
    // A ratio of 1.25 gives 20 pixels a side, 3.0 gives 48. With the ratio set on the pixmap
    // before the painter opens it, the coordinates below stay in a 16 by 16 space at every size.
    const int side = qRound(16 * ratio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == ContactKind::Phone) {
        // A handset lying on its back: two ear pieces joined by a curved grip.
        QPainterPath grip;
        grip.moveTo(2.5, 6.5);
        grip.cubicTo(4, 2.5, 12, 2.5, 13.5, 6.5);
        p.setPen(QPen(QColor(20, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(grip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawRoundedRect(QRectF(1, 6, 4.5, 3), 1, 1);
        p.drawRoundedRect(QRectF(10.5, 6, 4.5, 3), 1, 1);
        // The dial body below it.
        p.setBrush(QColor(170, 20, 20));
        p.drawRoundedRect(QRectF(3.5, 9, 9, 5.5), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 11.75), 1.6, 1.6);
    } else {
        const QRectF body(1.5, 3.5, 13, 9);
        p.setPen(QPen(QColor(40, 40, 90), 1));
        p.setBrush(QColor(250, 245, 220));
        p.drawRect(body);
        QPainterPath flap;
        flap.moveTo(body.topLeft());
        // The tip of the flap comes to (8, 9): 1.5 + 13 / 2 across and 3.5 + 5.5 down.
        flap.lineTo(body.center().x(), body.top() + 5.5);
        flap.lineTo(body.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
    }
    return pixmap;
}

}  // namespace

QIcon ContactPicture(ContactKind kind) {
    QIcon icon;
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) icon.addPixmap(Draw(kind, ratio));
    return icon;
}

}  // namespace quimb
