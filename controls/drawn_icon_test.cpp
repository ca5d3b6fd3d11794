#include "controls/drawn_icon.h"

#include <QPainter>
#include <QTest>
#include <cmath>

using namespace quimb;

namespace {

// A 16 x 16 picture that is opaque red up to its edges, whatever the ratio; the ratios it
// was asked for are noted.
QIcon RedSquare(QList<qreal>& asked) {
    return DrawnIcon(QSize(16, 16), [&asked](qreal ratio) {
        asked << ratio;
        const int side = int(std::lround(16 * ratio));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        image.setDevicePixelRatio(ratio);  // as drawings made with a painter at that ratio do
        return image;
    });
}

int OpaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) == 255;
    return n;
}

}  // namespace

class DrawnIconTest : public QObject {
    Q_OBJECT
  private slots:
    void DrawnForTheDensityOfThePlace_data() {
        QTest::addColumn<QSize>("place");  // logical
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("drawnAt");
        QTest::addColumn<int>("side");  // of the picture drawn, in device pixels
        QTest::newRow("1") << QSize(16, 16) << 1.0 << 1.0 << 16;
        QTest::newRow("1.25") << QSize(16, 16) << 1.25 << 1.25 << 20;
        QTest::newRow("1.5") << QSize(16, 16) << 1.5 << 1.5 << 24;
        QTest::newRow("2") << QSize(16, 16) << 2.0 << 2.0 << 32;
        // A larger place: the picture at the place's density, centred, not enlarged.
        QTest::newRow("24 at 1") << QSize(24, 24) << 1.0 << 1.0 << 16;
        QTest::newRow("22 at 1.5") << QSize(22, 22) << 1.5 << 1.5 << 24;
        // A smaller place: drawn smaller to fit.
        QTest::newRow("8 at 1") << QSize(8, 8) << 1.0 << 0.5 << 8;
        QTest::newRow("12 x 8 at 2") << QSize(12, 8) << 2.0 << 1.0 << 16;
    }
    void DrawnForTheDensityOfThePlace() {
        QFETCH(QSize, place);
        QFETCH(qreal, ratio);
        QFETCH(qreal, drawnAt);
        QFETCH(int, side);
        QList<qreal> asked;
        const QIcon icon = RedSquare(asked);
        const QPixmap pixmap = icon.pixmap(place, ratio);
        QCOMPARE(asked, QList<qreal>{drawnAt});
        // The pixmap fills the place exactly at its density, the picture in its middle.
        QCOMPARE(pixmap.size(), place * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        const QImage image = pixmap.toImage();
        QCOMPARE(OpaquePixels(image), side * side);
        const QPoint middle(image.width() / 2, image.height() / 2);
        QCOMPARE(image.pixelColor(middle), QColor(Qt::red));
        // Drawn once per size and density.
        icon.pixmap(place, ratio);
        QCOMPARE(asked.size(), 1);
    }

    void PaintsAtThePaintersDensity() {
        QList<qreal> asked;
        const QIcon icon = RedSquare(asked);
        QImage target(36, 36, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(1.5);
        target.fill(Qt::transparent);
        {
            QPainter painter(&target);
            icon.paint(&painter, QRect(4, 4, 16, 16));
        }
        QCOMPARE(asked, QList<qreal>{1.5});
        // Logical 4..20 is device 6..30.
        QCOMPARE(OpaquePixels(target), 24 * 24);
        QCOMPARE(qAlpha(target.pixel(6, 6)), 255);
        QCOMPARE(qAlpha(target.pixel(5, 5)), 0);
        QCOMPARE(qAlpha(target.pixel(29, 29)), 255);
        QCOMPARE(qAlpha(target.pixel(30, 30)), 0);
    }

    void DisabledLooksDisabled() {
        QList<qreal> asked;
        const QIcon icon = RedSquare(asked);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(16, 16));
        QCOMPARE(icon.actualSize(QSize(8, 8)), QSize(8, 8));
        const QImage disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        QVERIFY(disabled.pixelColor(8, 8) != QColor(Qt::red));
    }
};

QTEST_MAIN(DrawnIconTest)
#include "drawn_icon_test.moc"
