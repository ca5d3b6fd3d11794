// The tray icon's picture: a small calendar page with the day of the month in blue
// digits of our own, drawn pixel by pixel so it stays crisp at 16 x 16 and, for
// high-density screens, at exact multiples of it. Icons of it for other sizes come from
// calendar_picture.h.
#pragma once

#include <QIcon>
#include <QImage>
#include <QtGlobal>

namespace quimb {

inline constexpr int kTrayPictureSize = 16;
inline constexpr int kDigitWidth = 5;
inline constexpr int kDigitHeight = 9;

// The design's colours: the page's outline, its red head band and the band's shadow, the
// paper, the binding rings and the digits.
inline constexpr QRgb kPageOutlineColour = qRgb(64, 64, 64);
inline constexpr QRgb kPageBandColour = qRgb(200, 32, 32);
inline constexpr QRgb kPageShadowColour = qRgb(150, 20, 20);
inline constexpr QRgb kPagePaperColour = qRgb(255, 255, 255);
inline constexpr QRgb kPageRingColour = qRgb(96, 96, 96);
inline constexpr QRgb kPageDigitColour = qRgb(0, 0, 255);

// The page with day (1..31) on it, or, when not visible, a fully transparent picture,
// drawn for a device pixel ratio: 16 x 16 times the ratio. A whole ratio multiplies every
// pixel (2 gives 32 x 32, each pixel a 2 x 2 block); any other ratio (1.25, 1.5) gives each
// device pixel the share of the design's colours that it covers.
QImage DrawTrayPicture(int day, bool visible, qreal ratio = 1);

// The picture for the tray, drawn for each size and pixel density the tray asks for:
// the design at 16 and 32 device pixels, the same page laid out anew at any other size
// (CalendarIcon).
QIcon TrayIcon(int day, bool visible);

// The same page for the day page's "DANAS" button: drawn for the density it is shown at.
QIcon TodayPictureIcon(int day);

// The program's icon for every window: the page with the day on it, drawn like the tray's.
QIcon ProgramIcon(int day);

// The 5 x 9 picture of one digit: true where the digit is inked.
bool DigitPixel(int digit, int x, int y);

}  // namespace quimb
