// Build tool: the application's icon in the hicolor theme, drawn by the same code as the
// tray's calendar page (with "95" on it): a scalable SVG of the page's shapes and a PNG
// at each usual size, each laid out on that size's own pixels (the 16 and 32 pixel ones
// are the tray's pixel design).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

#include "controls/calendar_picture.h"

namespace {

constexpr int kIconDay = 95;
constexpr int kScalableSide = 256;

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
        const QImage image = quimb::DrawCalendarPicture(side, kIconDay);
        if (!Save(image.convertToFormat(QImage::Format_ARGB32), dir, name))
            return 1;
    }
    const QString scalable = root + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QStringLiteral("/quimb95.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(quimb::CalendarPictureSvg(kScalableSide, kIconDay).toUtf8()) < 0 ||
        !svg.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
