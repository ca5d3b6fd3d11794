#include "controls/desktop_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace quimb {

QFont DesktopFont() {
    // The desktop may name its font by an alias ("Sans Serif"); a bold or italic face
    // asked of the alias can come from another family. The family the alias resolves to
    // keeps every face in it.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamily(QFontInfo(font).family());
    return font;
}

QFont DesktopFontPixels(int pixels) {
    QFont font = DesktopFont();
    font.setPixelSize(pixels);
    return font;
}

}  // namespace quimb
