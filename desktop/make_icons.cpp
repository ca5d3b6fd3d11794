// Build tool: the application's icon in the hicolor theme, drawn by the same code as the
// tray's calendar page (with "95" on it). PNGs at whole multiples of the 16-pixel picture,
// centred unscaled at 22 and 24 as in the tray, and a scalable SVG of the same pixels.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "controls/tray_picture.h"

namespace {

constexpr int kIconDay = 95;

QString Hex(QRgb c) {
    return QStringLiteral("#%1%2%3")
        .arg(qRed(c), 2, 16, QLatin1Char('0'))
        .arg(qGreen(c), 2, 16, QLatin1Char('0'))
        .arg(qBlue(c), 2, 16, QLatin1Char('0'));
}

// One rectangle per run of like pixels in a row; the picture has no partial transparency.
QString Svg(const QImage& picture) {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width() << "\" height=\""
        << picture.height() << "\" viewBox=\"0 0 " << picture.width() << ' ' << picture.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width();) {
            const QRgb c = picture.pixel(x, y);
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == c) ++end;
            if (qAlpha(c) != 0)
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << Hex(c) << "\"/>\n";
            x = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

bool Save(const QImage& image, const QString& dir, const QString& name) {
    if (!QDir().mkpath(dir) || !image.save(dir + QLatin1Char('/') + name, "PNG")) {
        std::fprintf(stderr, "make_icons: cannot write %s/%s\n", qPrintable(dir), qPrintable(name));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIR\n");
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]) + QStringLiteral("/hicolor");
    const QString name = QStringLiteral("quimb95.png");
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = root + QStringLiteral("/%1x%1/apps").arg(side);
        const QImage image =
            side % quimb::kTrayPictureSize == 0
                ? quimb::DrawTrayPicture(kIconDay, true, side / quimb::kTrayPictureSize)
                : quimb::PlaceTrayPicture(quimb::DrawTrayPicture(kIconDay, true, 1), side);
        if (!Save(image.convertToFormat(QImage::Format_ARGB32), dir, name))
            return 1;
    }
    const QString scalable = root + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QStringLiteral("/quimb95.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(
            Svg(quimb::DrawTrayPicture(kIconDay, true, 1).convertToFormat(QImage::Format_ARGB32))
                .toUtf8()) < 0 ||
        !svg.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
