#include "controls/calendar_picture.h"

#include <QPainter>
#include <QtTest>

#include "controls/tray_picture.h"

using namespace quimb;

namespace {

QImage Plain(const QImage& image) {
    QImage plain = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    plain.setDevicePixelRatio(1);
    return plain;
}

// Pixels that are neither transparent nor opaque: the soft edges of a picture scaled
// from another size.
int SoftPixels(const QImage& image) {
    int soft = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            soft += a != 0 && a != 255;
        }
    return soft;
}

}  // namespace

class CalendarPictureTest : public QObject {
    Q_OBJECT
  private slots:
    // The layout that serves every other size gives the 16-pixel design itself when
    // asked for 16: the sizes are one design, not two.
    void TheLayoutAtSixteenIsTheDesign() {
        for (int day : {7, 17, 28, 95}) {
            const CalendarPictureShapes shapes = LayOutCalendarPicture(16, day);
            QVERIFY(shapes.digits.isEmpty());
            QImage drawn(16, 16, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter p(&drawn);
            for (const auto& b : shapes.blocks) p.fillRect(b.rect, b.colour);
            p.end();
            QCOMPARE(drawn, DrawTrayPicture(day, true, 1));
        }
    }

    // Any size: every edge on whole pixels, the page down to the bottom row, the number
    // in the middle of the paper.
    void EverySizeIsCrispAndCentred() {
        for (int side = 16; side <= 96; ++side) {
            const QString what = QString::number(side);
            const QImage image = DrawCalendarPicture(side, 28);
            QCOMPARE(image.size(), QSize(side, side));
            QVERIFY2(SoftPixels(image) == 0, qPrintable(what));
            QCOMPARE(qAlpha(image.pixel(side / 2, side - 1)), 255);
            int minX = side, maxX = -1, minY = side, maxY = -1;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (qBlue(c) > 200 && qRed(c) < 160) {  // the number, smoothed or not
                        minX = std::min(minX, x), maxX = std::max(maxX, x);
                        minY = std::min(minY, y), maxY = std::max(maxY, y);
                    }
                }
            QVERIFY2(maxX >= 0, qPrintable(what));
            // The number stands on the paper, below the band, about as wide as tall.
            QVERIFY2(minY >= side * 5 / 16, qPrintable(what));
            // Below 40 pixels the digits are the design's, whole pixels each.
            QVERIFY2(maxY - minY >= (side < 40 ? 8 : side * 7 / 16), qPrintable(what));
            const int pageMiddle2 = side - 1;  // twice the middle of the page's columns
            QVERIFY2(std::abs(minX + maxX - pageMiddle2) <= 2 + side / 16, qPrintable(what));
        }
    }

    // The tray and the windows get the picture drawn for the device pixels of the place,
    // at any density: at 1.5 a 16-pixel place is drawn at 24, not the 16 or 32 enlarged
    // or shrunk.
    void IconsDrawForTheAskedPixels_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.5, 2.0})
            for (int side : {16, 22, 24, 32, 48})
                QTest::addRow("%d@%g", side, ratio) << side << ratio;
    }
    void IconsDrawForTheAskedPixels() {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        const int device = int(std::lround(side * ratio));
        const QImage expected = DrawCalendarPicture(device, 17);
        for (const QIcon& icon : {TrayIcon(17, true), ProgramIcon(17)}) {
            const QPixmap pm = icon.pixmap(QSize(side, side), ratio);
            QCOMPARE(pm.size(), QSize(device, device));
            QCOMPARE(Plain(pm.toImage()), expected);
            // Painted into a place of that density, as the tray's window paints it.
            QImage canvas(device, device, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.fill(Qt::transparent);
            QPainter p(&canvas);
            icon.paint(&p, QRect(0, 0, side, side));
            p.end();
            QCOMPARE(Plain(canvas), expected);
        }
        QCOMPARE(SoftPixels(expected), 0);
        if (device == 16 || device == 32)
            QCOMPARE(expected, DrawTrayPicture(17, true, device / 16));
        // The blink's dark phase is an empty picture at every size.
        const QImage hidden = TrayIcon(17, false).pixmap(QSize(side, side), ratio).toImage();
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x) QCOMPARE(qAlpha(hidden.pixel(x, y)), 0);
    }

    // Trays that take a list of pictures get one per usual size, each drawn for it.
    void TheTrayOffersTheUsualSizes() {
        const QIcon icon = TrayIcon(5, true);
        const QList<QSize> sizes = icon.availableSizes();
        for (int side : {16, 22, 24, 32, 48}) QVERIFY(sizes.contains(QSize(side, side)));
        QCOMPARE(Plain(icon.pixmap(QSize(22, 22)).toImage()), DrawCalendarPicture(22, 5));
    }

    void TheSvgHoldsTheShapes() {
        const QString svg = CalendarPictureSvg(256, 95);
        QVERIFY(svg.startsWith(QStringLiteral("<?xml")));
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 256 256\"")));
        // The page, band, shadow, paper and two rings, and the number as one stroked path.
        QCOMPARE(svg.count(QStringLiteral("<rect ")),
                 int(LayOutCalendarPicture(256, 95).blocks.size()));
        QVERIFY(LayOutCalendarPicture(256, 95).blocks.size() == 6);
        QCOMPARE(svg.count(QStringLiteral("<path ")), 1);
        QVERIFY(svg.contains(QStringLiteral("stroke=\"#0000ff\"")));
    }
};

QTEST_MAIN(CalendarPictureTest)
#include "calendar_picture_test.moc"
