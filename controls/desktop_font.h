// The windows were laid out in "MS Sans Serif"; on this desktop that name stands for the
// desktop's general font, in every window alike: message boxes, the about box, the
// properties, the reminder input and the help.
#pragma once

#include <QFont>
#include <QString>

namespace quimb {

// The family the windows were designed in, as the settings name it.
inline constexpr const char* kDesignFontName = "MS Sans Serif";

// The desktop's general font, at its own size.
QFont DesktopFont();

// The desktop's general font at a size in pixels (the designs give some texts in pixels).
QFont DesktopFontPixels(int pixels);

}  // namespace quimb
