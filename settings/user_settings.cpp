/*
 * Turns stored settings into the fonts, row heights and colours that Qt widgets use, and hands a
 * set of settings to registered callbacks in the order they were added.
 */
#include "settings/user_settings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>

#include "controls/desktop_font.h"
#include "controls/simple_calendar.h"
#include "text/cp1250.h"

namespace quimb {

QFont SettingsFont(const UserSettings& settings) {
    QFont font = DesktopFont();
    const QString name = FromCp1250(settings.fontName);
    if (!name.isEmpty() && name != QLatin1String(kDesignFontName) && QFontDatabase::hasFamily(name))
        font.setFamily(name);
    // Qt accepts only point sizes above zero, so anything else becomes 8.
    font.setPointSize(settings.fontSize > 0 ? settings.fontSize : 8);
    // The style is a bit mask: 5, for example, sets bold and underline.
    font.setBold(settings.fontStyle & 1);
    font.setItalic(settings.fontStyle & 2);
    font.setUnderline(settings.fontStyle & 4);
    font.setStrikeOut(settings.fontStyle & 8);
    return font;
}

int SettingsRowHeight(const QFont& font) {
    // The pixel size the font really gets on this screen, as a point size converts.
    return QFontInfo(font).pixelSize() + 7;
}

QColor SettingsColour(TColor colour, const QPalette& palette) {
    return TSimpleCalendar::ToQColor(colour, palette);
}

void SettingsTargets::Add(QObject* owner, Apply apply) {
    targets_.push_back(Target{owner, std::move(apply)});
}

void SettingsTargets::ApplyAll(const UserSettings& settings) const {
    // An apply function must not call Add, which could reallocate the vector under this loop.
    for (const Target& t : targets_)
        if (t.owner)
            t.apply(settings);
}

}  // namespace quimb
