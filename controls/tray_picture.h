// The tray icon's picture: a small calendar page with the day of the month in blue
// digits of our own, drawn pixel by pixel so it stays crisp at 16 x 16 and, for
// high-density screens, at exact multiples of it.
#pragma once

#include <QIcon>
#include <QImage>
#include <QtGlobal>

namespace quimb {

inline constexpr int kTrayPictureSize = 16;
inline constexpr int kDigitWidth = 5;
inline constexpr int kDigitHeight = 9;

// The page with day (1..31) on it, or, when not visible, a fully transparent picture,
// drawn for a device pixel ratio: 16 x 16 times the ratio. A whole ratio multiplies every
// pixel (2 gives 32 x 32, each pixel a 2 x 2 block); any other ratio (1.25, 1.5) gives each
// device pixel the share of the design's colours that it covers.
QImage DrawTrayPicture(int day, bool visible, qreal ratio = 1);

// The sizes the icon carries: the picture at 1x for up to 24 pixels, at 2x from 32 on,
// each centred without scaling.
inline constexpr int kTraySides[] = {16, 20, 22, 24, 32, 40, 44, 48};

// The picture centred on a transparent square of side pixels.
QImage PlaceTrayPicture(const QImage& picture, int side);

// The picture in every size of kTraySides, for the tray.
QIcon TrayIcon(int day, bool visible);

// The same page for the day page's "DANAS" button: drawn for the density it is shown at.
QIcon TodayPictureIcon(int day);

// The program's icon for every window: the page with the day on it, 16 to 64 pixels.
inline constexpr qreal kProgramIconRatios[] = {1, 1.5, 2, 3, 4};
QIcon ProgramIcon(int day);

// The 5 x 9 picture of one digit: true where the digit is inked.
bool DigitPixel(int digit, int x, int y);

}  // namespace quimb
