// The icon as installed: every size present, and the scalable SVG draws exactly the
// pixels of the PNGs at the sizes that are whole multiples of the picture.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

class IconTest : public QObject {
    Q_OBJECT
  private slots:
    void ScalableIconIsThePicturesPixels() {
        const QString root = QStringLiteral(QUIMB_ICON_DIR "/hicolor");
        QSvgRenderer svg(root + QStringLiteral("/scalable/apps/quimb95.svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), QSize(16, 16));
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage png(root + QStringLiteral("/%1x%1/apps/quimb95.png").arg(side));
            QCOMPARE(png.size(), QSize(side, side));
            if (side % 16 != 0)
                continue;  // centred unscaled, as in the tray
            QImage drawn(side, side, QImage::Format_ARGB32);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            svg.render(&painter);
            painter.end();
            QCOMPARE(drawn, png.convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
