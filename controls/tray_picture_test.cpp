#include "controls/tray_picture.h"

#include <QtTest>
#include <cmath>

#include "controls/calendar_picture.h"

using namespace quimb;

namespace {

bool IsDigitBlue(QRgb p) {
    return qAlpha(p) == 255 && p == qRgb(0, 0, 255);
}

// The blue pixels of the picture must be exactly the digits' pixels at their places.
void CheckDigits(const QImage& image, const QList<QPair<int, int>>& digitsAt) {
    for (int y = 0; y < kTrayPictureSize; ++y)
        for (int x = 0; x < kTrayPictureSize; ++x) {
            bool inked = false;
            for (const auto& [digit, left] : digitsAt)
                inked = inked || DigitPixel(digit, x - left, y - 5);
            QCOMPARE(IsDigitBlue(image.pixel(x, y)), inked);
        }
}

}  // namespace

class TrayPictureTest : public QObject {
    Q_OBJECT
  private slots:
    void DaysAreDrawnWithOurDigitsAtTheirPlaces_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("7th: one digit centred") << 7 << QList<int>{7} << QList<int>{5};
        QTest::newRow("1st") << 1 << QList<int>{1} << QList<int>{5};
        QTest::newRow("17th: two digits") << 17 << QList<int>{1, 7} << QList<int>{2, 8};
        QTest::newRow("10th") << 10 << QList<int>{1, 0} << QList<int>{2, 8};
        QTest::newRow("31st") << 31 << QList<int>{3, 1} << QList<int>{2, 8};
    }
    void DaysAreDrawnWithOurDigitsAtTheirPlaces() {
        QFETCH(int, day);
        QFETCH(QList<int>, digits);
        QFETCH(QList<int>, lefts);
        QList<QPair<int, int>> at;
        for (int i = 0; i < digits.size(); ++i) at.append({digits[i], lefts[i]});
        const QImage image = DrawTrayPicture(day, true);
        QCOMPARE(image.size(), QSize(16, 16));
        CheckDigits(image, at);
        // The digits sit on white paper: every pixel around them is the page's white.
        QCOMPARE(image.pixel(7, 14), qRgb(255, 255, 255));
    }

    void EveryDigitHasItsOwnPicture() {
        QSet<QString> seen;
        for (int d = 0; d <= 9; ++d) {
            QString bits;
            for (int y = 0; y < kDigitHeight; ++y)
                for (int x = 0; x < kDigitWidth; ++x) bits += DigitPixel(d, x, y) ? '#' : '.';
            QVERIFY2(bits.contains('#'), qPrintable(QString::number(d)));
            seen.insert(bits);
        }
        QCOMPARE(seen.size(), 10);
    }

    void TheHiddenPictureIsEmpty() {
        const QImage image = DrawTrayPicture(17, false);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }

    void TheDoubleSizeIsTheSamePictureWithoutBlur() {
        const QImage one = DrawTrayPicture(28, true, 1);
        const QImage two = DrawTrayPicture(28, true, 2);
        QCOMPARE(two.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) QCOMPARE(two.pixel(x, y), one.pixel(x / 2, y / 2));
    }

    void DrawnForEveryPixelRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("side");
        QTest::newRow("1") << 1.0 << 16;
        QTest::newRow("1.25") << 1.25 << 20;
        QTest::newRow("1.5") << 1.5 << 24;
        QTest::newRow("2") << 2.0 << 32;
    }
    void DrawnForEveryPixelRatio() {
        QFETCH(qreal, ratio);
        QFETCH(int, side);
        const QImage image = DrawTrayPicture(17, true, ratio);
        QCOMPARE(image.size(), QSize(side, side));
        // The page fills the picture: its outline reaches the bottom-left corner, and the
        // design's empty last column stays empty.
        QCOMPARE(qAlpha(image.pixel(0, side - 1)), 255);
        QCOMPARE(qAlpha(image.pixel(side - 1, side / 2)), 0);
        // The stem of the "1" (design column 4, rows 5 to 13) is pure blue, not smeared.
        const auto at = [ratio](qreal design) { return int(std::ceil(design * ratio - 1e-9)); };
        const QColor stem = image.pixelColor(at(4), at(9));
        QVERIFY2(stem.blue() >= 250 && stem.red() <= 5 && stem.green() <= 5,
                 qPrintable(stem.name()));
        // The paper right of the stem is white.
        QCOMPARE(image.pixelColor(at(6), at(9)), QColor(Qt::white));

        // The "DANAS" picture is drawn for the density of its place: at 1.5 a button's
        // 16-pixel place is 24 device pixels, and the page is laid out on them.
        const QPixmap danas = TodayPictureIcon(17).pixmap(QSize(16, 16), ratio);
        QCOMPARE(danas.size(), QSize(side, side));
        QImage danasImage = danas.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        danasImage.setDevicePixelRatio(1);
        QCOMPARE(danasImage, DrawCalendarPicture(side, 17));
    }
};

QTEST_MAIN(TrayPictureTest)
#include "tray_picture_test.moc"
