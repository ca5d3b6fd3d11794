/*
 * Draws the calendar page with its number for any square size, as an image, as SVG text or as a
 * QIcon. LayOutCalendarPicture turns side and number into coloured rectangles and, from 40 pixels
 * on, a stroked path for the digits; DrawCalendarPicture and CalendarPictureSvg render those same
 * shapes, so a change of layout reaches both. The sizes 16 and 32, and those below 16, go to
 * DrawTrayPicture instead. CalendarIconEngine calls DrawCalendarPicture for the exact device
 * pixels requested and caches the result by size and mode.
 */
#include "controls/calendar_picture.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextStream>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "controls/tray_picture.h"

namespace quimb {

namespace {

// Halves go away from zero: 1.5 becomes 2.
int Round(qreal v) {
    return int(std::lround(v));
}

// From this side on the number is drawn as strokes; below it, the pixel digits of the
// tray's design, enlarged by whole pixels only.
constexpr int kStrokedDigitsFrom = 40;

// The ten digits as strokes through the middle of the pixel digits' 5 x 9 cells: the
// same figures, smooth at any size.
QPainterPath DigitStrokes(int digit) {
    // Coordinates run from 0.5 to 4.5 across and 0.5 to 8.5 down, the centres of the outer columns
    // and rows of the cell. The path is meant to be stroked, not filled.
    QPainterPath p;
    switch (digit) {
        case 0:
            p.addRoundedRect(QRectF(0.5, 0.5, 4, 8), 2, 2);
            break;
        case 1:
            p.moveTo(0.6, 2.4);
            p.lineTo(2.5, 0.5);
            p.lineTo(2.5, 8.5);
            p.moveTo(0.5, 8.5);
            p.lineTo(4.5, 8.5);
            break;
        case 2:
            // arcTo draws a line from the current point to the start of the arc, so arcMoveTo goes
            // there first. Angles count anticlockwise from three o'clock; the sweep of -180 runs
            // from the left over the top and ends at (4.5, 2.5).
            p.arcMoveTo(QRectF(0.5, 0.5, 4, 4), 180);
            p.arcTo(QRectF(0.5, 0.5, 4, 4), 180, -180);
            p.cubicTo(4.5, 4.6, 0.5, 6.0, 0.5, 8.5);
            p.lineTo(4.5, 8.5);
            break;
        case 3:
            p.arcMoveTo(QRectF(0.6, 0.5, 3.8, 4), 150);
            p.arcTo(QRectF(0.6, 0.5, 3.8, 4), 150, -240);
            // The upper arc ends at 150 - 240 = -90 degrees, its lowest point (2.5, 4.5), which is
            // where this one starts at 90 degrees, so the two bows join without a gap.
            p.arcTo(QRectF(0.5, 4.5, 4, 4), 90, -240);
            break;
        case 4:
            p.moveTo(3.5, 8.5);
            p.lineTo(3.5, 0.5);
            p.lineTo(0.5, 5.5);
            p.lineTo(4.5, 5.5);
            break;
        case 5:
            p.moveTo(4.5, 0.5);
            p.lineTo(0.8, 0.5);
            p.lineTo(0.6, 4.0);
            p.cubicTo(2.0, 3.2, 4.5, 3.4, 4.5, 6.2);
            p.cubicTo(4.5, 9.0, 1.2, 9.3, 0.5, 7.6);
            break;
        case 6:
        // The turn maps (x, y) to (5 - x, 9 - y): the tip of the six at (4.2, 1.3) lands at (0.8,
        // 7.7), still inside the cell.
        case 9: {
            QPainterPath six;
            six.moveTo(4.2, 1.3);
            six.cubicTo(3.6, 0.5, 2.9, 0.5, 2.5, 0.5);
            six.cubicTo(1.0, 0.5, 0.5, 2.5, 0.5, 6.5);
            six.addEllipse(QRectF(0.5, 4.5, 4, 4));
            if (digit == 6)
                return six;
            // A nine is a six turned half round.
            return QTransform(-1, 0, 0, -1, 5, 9).map(six);
        }
        case 7:
            p.moveTo(0.5, 0.5);
            p.lineTo(4.5, 0.5);
            p.cubicTo(4.5, 3.0, 2.5, 5.0, 2.5, 8.5);
            break;
        case 8:
            p.addEllipse(QRectF(0.8, 0.5, 3.4, 4));
            p.addEllipse(QRectF(0.5, 4.5, 4, 4));
            break;
        // Digits() yields 0 to 9 only; another value would give an empty path.
        default:
            break;
    }
    return p;
}

std::vector<int> Digits(int number) {
    // Out of range numbers are pulled in: 128 is drawn as 99 and -3 as 0. A single digit gets no
    // leading zero.
    number = std::clamp(number, 0, 99);
    if (number > 9)
        return {number / 10, number % 10};
    return {number};
}

QString SvgColour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString SvgNumber(qreal v) {
    // QString::number ignores the locale, so the decimal sign is a point, as SVG requires.
    return QString::number(v, 'g', 6);
}

}  // namespace

CalendarPictureShapes LayOutCalendarPicture(int side, int number) {
    CalendarPictureShapes shapes;
    // A smaller side is laid out as 16; DrawCalendarPicture handles such sizes before it gets
    // here.
    side = std::max(side, kTrayPictureSize);
    // The design is 16 pixels: one design pixel is u of these.
    const qreal u = side / 16.0;
    // One pixel up to side 32, two from 33 (33 / 22 = 1.5, rounded up).
    const int outline = std::max(1, Round(side / 22.0));
    // The page leaves one design column free, as the 16-pixel design does at its right;
    // at larger sizes it is shared out on both sides.
    const int margin = std::max(1, Round(u));
    const int pageWidth = side - margin;
    // At 16 the margin is 1 and left is 0, so the free column is at the right. At 48 the margin is
    // 3: the page covers columns 1 to 45, with one free column at the left and two at the right.
    const int left = margin / 2;
    const int top = std::max(1, Round(u));
    const int right = left + pageWidth;
    // x1 and y1 lie just outside the block, so neighbours share an edge value without overlapping.
    // Empty blocks are dropped.
    const auto block = [&](int x0, int y0, int x1, int y1, QRgb colour) {
        if (x1 > x0 && y1 > y0)
            shapes.blocks.push_back({QRect(x0, y0, x1 - x0, y1 - y0), QColor(colour)});
    };

    // Blocks are listed back to front and must be drawn in that order: this one fills the whole
    // page, and the band, shadow and paper cover all but a rim of it.
    block(left, top, right, side, kPageOutlineColour);
    const int bandTop = top + outline;
    // The maxima keep at least one row for the band and one for the shadow. At 16 the band takes
    // rows 2 and 3, the shadow row 4 and the paper rows 5 to 14; at 48 they are 5 to 11, 12 to 14
    // and 15 to 45.
    const int bandBottom = std::max(bandTop + 1, Round(4 * u));
    const int shadowBottom = std::max(bandBottom + 1, Round(5 * u));
    const int paperBottom = side - outline;
    block(left + outline, bandTop, right - outline, bandBottom, kPageBandColour);
    block(left + outline, bandBottom, right - outline, shadowBottom, kPageShadowColour);
    block(left + outline, shadowBottom, right - outline, paperBottom, kPagePaperColour);
    // The binding rings: from above the page into the band.
    const int ringWidth = std::max(1, Round(u));
    // Below 40 pixels the rings stop at the band's upper edge; from there on they reach one design
    // pixel into it, at 48 down to row 7.
    const int ringBottom = bandTop + (side >= kStrokedDigitsFrom ? Round(u) : 0);
    for (int x : {left + Round(3 * u), right - ringWidth - Round(4 * u)})
        block(x, 0, x + ringWidth, ringBottom, kPageRingColour);

    const std::vector<int> digits = Digits(number);
    const int paperLeft = left + outline;
    const int paperWidth = pageWidth - 2 * outline;
    const int paperHeight = paperBottom - shadowBottom;
    shapes.digitColour = QColor(kPageDigitColour);
    if (side < kStrokedDigitsFrom) {
        // Pixel digits, each design pixel k x k, one blank column between two digits.
        const int wide = digits.size() == 2 ? 2 * kDigitWidth + 1 : kDigitWidth;
        // The spare row and two spare columns keep air around the number. At 16 the paper is 13 x
        // 10, so two digits get min(10 / 10, 13 / 13) = 1; at 39 it is 33 x 25 and k is 2.
        const int k =
            std::max(1, std::min(paperHeight / (kDigitHeight + 1), paperWidth / (wide + 2)));
        const int x0 = paperLeft + (paperWidth - wide * k) / 2;
        // Integer halves round down, so an odd spare row goes below the number: at 16, y0 is 5 and
        // row 14 stays free.
        const int y0 = shadowBottom + (paperHeight - kDigitHeight * k) / 2;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int dx = x0 + int(i) * (kDigitWidth + 1) * k;
            for (int y = 0; y < kDigitHeight; ++y)
                for (int x = 0; x < kDigitWidth;) {
                    if (!DigitPixel(digits[i], x, y)) {
                        ++x;
                        continue;
                    }
                    // Set pixels side by side become one block; end stops at the first clear pixel
                    // or at the digit's edge, and the search goes on from there.
                    int end = x + 1;
                    while (end < kDigitWidth && DigitPixel(digits[i], end, y)) ++end;
                    block(dx + x * k, y0 + y * k, dx + end * k, y0 + (y + 1) * k, kPageDigitColour);
                    x = end;
                }
        }
        return shapes;
    }
    // Stroked digits in the proportions of the pixel ones, a little over three quarters
    // of the paper's height.
    const qreal height = std::floor(paperHeight * 0.78);
    // At side 48 the paper is 31 high, so the number is 24 high and the scale is 24 / 9, about
    // 2.67; a two-digit number is then about 31 wide and starts at (8, 19).
    const qreal scale = height / kDigitHeight;
    const qreal width = kDigitWidth * scale;
    const qreal gap = 1.6 * scale;
    const qreal wide = digits.size() == 2 ? 2 * width + gap : width;
    const qreal x0 = std::round(paperLeft + (paperWidth - wide) / 2);
    const qreal y0 = std::round(shadowBottom + (paperHeight - height) / 2);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // QTransform applies the left factor first: the digit is scaled, then moved by an offset
        // already in picture pixels.
        const QTransform place = QTransform::fromScale(scale, scale) *
                                 QTransform::fromTranslate(x0 + i * (width + gap), y0);
        shapes.digits.addPath(place.map(DigitStrokes(digits[i])));
    }
    // In picture pixels, about 3.1 at side 48. The path is already scaled, so whoever draws it
    // must not scale the pen again.
    shapes.strokeWidth = 1.15 * scale;
    return shapes;
}

QImage DrawCalendarPicture(int side, int number, bool visible) {
    // A zero or negative side still gives a valid image of one pixel.
    side = std::max(side, 1);
    // At the design's size and twice it, the design itself, pixel for pixel.
    if (side == kTrayPictureSize || side == 2 * kTrayPictureSize)
        return DrawTrayPicture(number, visible, side / kTrayPictureSize);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared even when nothing is drawn on it.
    image.fill(Qt::transparent);
    if (!visible)
        return image;
    // Smaller than the design, no layout holds the digits: the design, shrunk.
    if (side < kTrayPictureSize)
        return DrawTrayPicture(number, true, side / qreal(kTrayPictureSize));
    const CalendarPictureShapes shapes = LayOutCalendarPicture(side, number);
    QPainter p(&image);
    for (const auto& b : shapes.blocks) p.fillRect(b.rect, b.colour);
    if (!shapes.digits.isEmpty()) {
        // Switched on only after the blocks, whose whole-pixel edges need no smoothing. The
        // strokes blend into the opaque paper, so no half-transparent pixels arise.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(shapes.digitColour, shapes.strokeWidth, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shapes.digits);
    }
    return image;
}

QString CalendarPictureSvg(int side, int number) {
    const CalendarPictureShapes shapes = LayOutCalendarPicture(side, number);
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\">\n"
        << "<g shape-rendering=\"crispEdges\">\n";
    for (const auto& b : shapes.blocks)
        out << "<rect x=\"" << b.rect.x() << "\" y=\"" << b.rect.y() << "\" width=\""
            << b.rect.width() << "\" height=\"" << b.rect.height() << "\" fill=\""
            << SvgColour(b.colour) << "\"/>\n";
    out << "</g>\n";
    // Empty below 40 pixels, where the digits are already among the rectangles.
    if (!shapes.digits.isEmpty()) {
        QString d;
        for (int i = 0; i < shapes.digits.elementCount(); ++i) {
            const QPainterPath::Element e = shapes.digits.elementAt(i);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    d += QLatin1Char('M');
                    break;
                case QPainterPath::LineToElement:
                    d += QLatin1Char('L');
                    break;
                case QPainterPath::CurveToElement:
                    d += QLatin1Char('C');
                    break;
                // QPainterPath stores a cubic curve as one CurveToElement and two data elements,
                // arcs and ellipses included. Only the first gets a letter, so "C" is followed by
                // its three points.
                case QPainterPath::CurveToDataElement:
                    break;
            }
            d += SvgNumber(e.x) + QLatin1Char(' ') + SvgNumber(e.y) + QLatin1Char(' ');
        }
        out << "<path d=\"" << d.trimmed() << "\" fill=\"none\" stroke=\""
            << SvgColour(shapes.digitColour) << "\" stroke-width=\""
            << SvgNumber(shapes.strokeWidth)
            << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

namespace {

// Draws the page for exactly the device pixels asked for: a tray that asks for 22 or
// 24 pixels, or a screen at 1.5 times, gets a picture made for that size, not one
// scaled from another.
class CalendarIconEngine : public QIconEngine {
  public:
    CalendarIconEngine(int number, bool visible) : number_(number), visible_(visible) {}

    // The copy takes the cached pixmaps along; they stay valid because it has the same number and
    // visibility.
    QIconEngine* clone() const override { return new CalendarIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuimbCalendarIcon"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    // What a tray that takes a list of pictures (the D-Bus trays) is given.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size in device pixels; the picture is a square of its smaller side, centred.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
        if (size.isEmpty())
            return {};
        // The state and the ratio do not change the picture, and number and visibility are fixed
        // per engine, so size and mode are enough: a normal 24 x 24 picture has the key "24x24/0".
        const QString cacheKey =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        if (auto it = cache_.constFind(cacheKey); it != cache_.constEnd())
            return *it;
        const int side = std::min(size.width(), size.height());
        QImage placed(size, QImage::Format_ARGB32_Premultiplied);
        placed.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is moved into the pixmap; a
            // painter must not outlive the image it paints on.
            QPainter painter(&placed);
            painter.drawImage(QPoint((size.width() - side) / 2, (size.height() - side) / 2),
                              DrawCalendarPicture(side, number_, visible_));
        }
        QPixmap result = QPixmap::fromImage(std::move(placed));
        // Disabled and selected looks are derived by the application's style from the finished
        // picture.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        cache_.insert(cacheKey, result);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // A 16-pixel place at ratio 1.5 asks for 24 device pixels. Setting the ratio on the pixmap
        // below makes those 24 cover 16 logical units again, so they are copied without scaling.
        const QSize device(Round(rect.width() * ratio), Round(rect.height() * ratio));
        QPixmap pm = scaledPixmap(device, mode, state, ratio);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pm);
    }

  private:
    int number_;
    bool visible_;
    QHash<QString, QPixmap> cache_;
};

}  // namespace

QIcon CalendarIcon(int number, bool visible) {
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new CalendarIconEngine(number, visible));
}

}  // namespace quimb
