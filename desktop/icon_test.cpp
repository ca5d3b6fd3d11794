// The icon as installed: every size present and crisp, and the scalable SVG the same
// picture as the largest PNG.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

class IconTest : public QObject {
    Q_OBJECT

    const QString root = QStringLiteral(QUIMB_ICON_DIR "/hicolor");

  private slots:
    // Every edge of the page lies on whole pixels at every size: no pixel is partly
    // transparent (a picture enlarged or shrunk from another size has soft edges), the
    // page fills its square, and the paper takes the middle.
    void EverySizeIsDrawnForItsOwnPixels() {
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString what = QString::number(side);
            const QImage png = QImage(root + QStringLiteral("/%1x%1/apps/quimb95.png").arg(side))
                                   .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(png.size(), QSize(side, side));
            int soft = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const int a = qAlpha(png.pixel(x, y));
                    soft += a != 0 && a != 255;
                }
            QVERIFY2(soft == 0, qPrintable(what));
            // The page's outline reaches the bottom row and spans nearly the whole width.
            int opaque = 0;
            for (int x = 0; x < side; ++x) opaque += qAlpha(png.pixel(x, side - 1)) == 255;
            QVERIFY2(opaque >= side - (side + 8) / 16, qPrintable(what));
            // Paper below the number, above the bottom outline.
            QCOMPARE(png.pixel(side / 2, side - side / 16 - 1) & 0xffffff, 0xffffffu);
        }
    }

    // The large sizes draw the number as strokes: their edges are smooth, not the
    // stairs of enlarged pixel digits.
    void LargeSizesHaveSmoothDigits() {
        for (int side : {64, 128, 256}) {
            const QImage png = QImage(root + QStringLiteral("/%1x%1/apps/quimb95.png").arg(side))
                                   .convertToFormat(QImage::Format_ARGB32);
            int blended = 0;  // between blue and white
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const QRgb c = png.pixel(x, y);
                    blended +=
                        qBlue(c) == 255 && qRed(c) == qGreen(c) && qRed(c) > 40 && qRed(c) < 215;
                }
            QVERIFY2(blended > side / 4, qPrintable(QString::number(side)));
        }
    }

    void ScalableIconIsTheLargestPicture() {
        QSvgRenderer svg(root + QStringLiteral("/scalable/apps/quimb95.svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), QSize(256, 256));
        const QImage png = QImage(root + QStringLiteral("/256x256/apps/quimb95.png"))
                               .convertToFormat(QImage::Format_ARGB32);
        QImage drawn(256, 256, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        // Rasterisers smooth the strokes' edges a little differently; the shapes agree.
        int differ = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const QRgb a = drawn.pixel(x, y), b = png.pixel(x, y);
                differ += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b)) >
                          96;
            }
        QVERIFY2(differ < 256 * 256 / 200, qPrintable(QString::number(differ)));
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
