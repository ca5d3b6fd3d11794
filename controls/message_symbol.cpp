/*
 * Draws the message box symbols and the OK tick as vector shapes. The symbols are laid out in a
 * square of kUnits; PaintMessageSymbol scales and centres that square in the area it is given,
 * then hands over to the function for the chosen shape. TMessageSymbolView stores a symbol and
 * colour and repaints through PaintMessageSymbol. TickIcon stands apart, with its own 16 unit
 * layout.
 */
#include "controls/message_symbol.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/drawn_icon.h"

namespace quimb {

namespace {

// The shapes are laid out on a square of this many units and scaled to the area.
constexpr qreal kUnits = 57.0;

// Leaves its pen on the painter, so callers set their own before drawing on. The miter join keeps
// the corners sharp.
void PaintBox(QPainter& painter, const QColor& color) {
    QPen pen(color, 3.5);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(9, 9, 39, 39));
}

void PaintTickedBox(QPainter& painter, const QColor& color) {
    PaintBox(painter, color);
    QPen pen(color, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QPointF tick[] = {{17, 29}, {25, 38}, {41, 17}};
    painter.drawPolyline(tick, 3);
}

void PaintCrossedBox(QPainter& painter, const QColor& color) {
    PaintBox(painter, color);
    QPen pen(color, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(QPointF(18, 18), QPointF(39, 39));
    painter.drawLine(QPointF(39, 18), QPointF(18, 39));
}

// A round body with the lines from its tip touching the circle, so the outline
// has no corner but the tip.
void PaintDrop(QPainter& painter, const QColor& color) {
    const qreal cx = kUnits / 2;
    const qreal tipY = 5;
    const qreal radius = 16;
    const qreal cy = 52 - radius;
    // Angle at the centre between the tip and the touching point: its cosine is 16 / (36 - 5), so
    // about 58.9 degrees. The tip must lie outside the circle for it to exist.
    const qreal theta = std::acos(radius / (cy - tipY));
    const qreal thetaDegrees = theta * 180.0 / std::numbers::pi;
    QPainterPath drop;
    drop.moveTo(cx, tipY);
    drop.lineTo(cx + radius * std::sin(theta), cy - radius * std::cos(theta));
    // Qt counts angles counterclockwise from three o'clock. The arc starts at the right touching
    // point, about 31 degrees, and sweeps back about 242 degrees under the body to the left one.
    drop.arcTo(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius), 90 - thetaDegrees,
               -(360 - 2 * thetaDegrees));
    drop.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(drop);
    // A small light crescent, so the drop reads as water rather than as a blot.
    QPen shine(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(shine);
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: from 185 to 245 degrees, the lower left of the body.
    painter.drawArc(QRectF(cx - radius + 5, cy - radius + 5, 2 * radius - 10, 2 * radius - 10),
                    185 * 16, 60 * 16);
}

}  // namespace

void PaintMessageSymbol(QPainter& painter, const QRectF& area, MessageSymbol symbol,
                        const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The smaller side decides: an area of 57 by 61 gives scale 1 and 2 free units above and
    // below.
    const qreal scale = std::min(area.width(), area.height()) / kUnits;
    painter.translate(area.center().x() - scale * kUnits / 2,
                      area.center().y() - scale * kUnits / 2);
    painter.scale(scale, scale);
    switch (symbol) {
        case MessageSymbol::TickedBox:
            PaintTickedBox(painter, color);
            break;
        case MessageSymbol::CrossedBox:
            PaintCrossedBox(painter, color);
            break;
        case MessageSymbol::Drop:
            PaintDrop(painter, color);
            break;
    }
    painter.restore();
}

QIcon TickIcon() {
    return DrawnIcon(QSize(16, 16), [](qreal ratio) {
        const int side = int(std::lround(16 * ratio));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Set before the painter opens, so it draws in 16 by 16 units at any ratio; at 1.5 the
        // image has 24 pixels a side.
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}};
        painter.drawPolyline(tick, 3);
        return image;
    });
}

TMessageSymbolView::TMessageSymbolView(QWidget* parent) : QWidget(parent) {}

void TMessageSymbolView::SetSymbol(MessageSymbol symbol, const QColor& color) {
    symbol_ = symbol;
    color_ = color;
    update();
}

void TMessageSymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintMessageSymbol(painter, rect(), symbol_, color_);
}

}  // namespace quimb
