#include "controls/tray_picture.h"

#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/calendar_picture.h"
#include "controls/drawn_icon.h"

namespace quimb {

namespace {

// Rows of the ten digits, top to bottom; '#' is inked.
constexpr std::array<std::array<const char*, kDigitHeight>, 10> kDigits = {{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},
    {".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."},
    {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {".###.", "#...#", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "....#", "...#.", "...#.", "..#..", "..#..", "..#..", "..#.."},
    {".###.", "#...#", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", "#...#", ".###."},
}};

// The blank page, one character per pixel: '.' transparent, 'k' outline, 'r' the
// red head band, 'w' paper, 's' the shadow of the head band, 'o' the binding rings.
constexpr std::array<const char*, kTrayPictureSize> kPage = {
    "...o......o.....",  //
    "kkkokkkkkkokkkk.",  //
    "krrrrrrrrrrrrrk.",  //
    "krrrrrrrrrrrrrk.",  //
    "ksssssssssssssk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kwwwwwwwwwwwwwk.",  //
    "kkkkkkkkkkkkkkk.",  //
};

QRgb PageColour(char c) {
    switch (c) {
        case 'k':
            return kPageOutlineColour;
        case 'r':
            return kPageBandColour;
        case 's':
            return kPageShadowColour;
        case 'w':
            return kPagePaperColour;
        case 'o':
            return kPageRingColour;
        default:
            return qRgba(0, 0, 0, 0);
    }
}

const QRgb kDigitColour = kPageDigitColour;

// Written straight into the lines: the pictures are drawn at start, and setPixel's checks
// for every device pixel cost more than the drawing.
void PutPixel(QImage& image, int x, int y, int scale, QRgb colour) {
    for (int dy = 0; dy < scale; ++dy) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * scale + dy));
        std::fill_n(line + x * scale, scale, colour);
    }
}

void DrawDigit(QImage& image, int digit, int left, int top, int scale) {
    for (int y = 0; y < kDigitHeight; ++y)
        for (int x = 0; x < kDigitWidth; ++x)
            if (DigitPixel(digit, x, y))
                PutPixel(image, left + x, top + y, scale, kDigitColour);
}

}  // namespace

bool DigitPixel(int digit, int x, int y) {
    if (digit < 0 || digit > 9 || x < 0 || x >= kDigitWidth || y < 0 || y >= kDigitHeight)
        return false;
    return kDigits[std::size_t(digit)][std::size_t(y)][x] == '#';
}

namespace {

QImage DrawWholeScale(int day, bool visible, int scale) {
    QImage image(kTrayPictureSize * scale, kTrayPictureSize * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!visible)
        return image;
    for (int y = 0; y < kTrayPictureSize; ++y)
        for (int x = 0; x < kTrayPictureSize; ++x) {
            const char c = kPage[std::size_t(y)][x];
            if (c != '.')
                PutPixel(image, x, y, scale, PageColour(c));
        }
    if (day > 9) {
        DrawDigit(image, (day / 10) % 10, 2, 5, scale);
        DrawDigit(image, day % 10, 8, 5, scale);
    } else {
        DrawDigit(image, day < 0 ? 0 : day, 5, 5, scale);
    }
    return image;
}

}  // namespace

QImage DrawTrayPicture(int day, bool visible, qreal ratio) {
    if (!(ratio > 0))
        ratio = 1;
    const int whole = int(std::lround(ratio));
    if (whole >= 1 && std::abs(ratio - whole) < 1e-6)
        return DrawWholeScale(day, visible, whole);
    // Between whole ratios a pixel of the design covers parts of device pixels: drawn four
    // times finer and averaged down, each device pixel gets the colours it covers, so the
    // digits keep even strokes (copying whole pixels would make some strokes twice as wide).
    constexpr int kFine = 4;
    const int side = std::max(1, int(std::lround(kTrayPictureSize * ratio)));
    return DrawWholeScale(day, visible, kFine)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QIcon TrayIcon(int day, bool visible) {
    return CalendarIcon(day, visible);
}

QIcon TodayPictureIcon(int day) {
    // Laid out on the device pixels of its place: at 1.5 a crisp 24-pixel page, not the
    // 16-pixel design spread over them.
    return DrawnIcon(QSize(kTrayPictureSize, kTrayPictureSize), [day](qreal ratio) {
        return DrawCalendarPicture(int(std::lround(kTrayPictureSize * ratio)), day);
    });
}

QIcon ProgramIcon(int day) {
    return CalendarIcon(day, true);
}

}  // namespace quimb
