/*
 * Chooses the locale for a date text and formats the text with it. A screen text takes the locale
 * given to SetScreenDateLocale, if any; otherwise the name found in the environment goes through
 * LocaleFromPosixName, and DateLocale keeps the result until that name changes. The month
 * calendar's names bypass the environment altogether.
 */
#include "text/date_locale.h"

#include <QString>
#include <cstdlib>
#include <optional>
#include <string>

#include "text/cp1250.h"

namespace quimb {

namespace {

// Looks at single UTF-16 units, so half of a surrogate pair is refused outright. An empty text
// fits.
bool FitsCp1250(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (UnicodeToCp1250(text[i].unicode()) < 0 || text[i].isSurrogate())
            return false;
    return true;
}

// The name that governs dates, in the order the C library itself follows.
std::string TimeLocaleName() {
    // A variable set to an empty string counts as unset: with LC_ALL empty and LC_TIME "sr_RS",
    // the result is "sr_RS".
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

std::optional<QLocale>& ScreenLocaleOfLanguage() {
    static std::optional<QLocale> locale;
    return locale;
}

}  // namespace

void SetScreenDateLocale(const QLocale& locale) {
    ScreenLocaleOfLanguage() = locale;
}

namespace {

QLocale CalendarLocale() {
    return ScreenLocaleOfLanguage() ? *ScreenLocaleOfLanguage() : QLocale::c();
}

QString Capitalised(QString name) {
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

}  // namespace

QString CalendarMonthName(int month, QLocale::FormatType format) {
    return Capitalised(CalendarLocale().standaloneMonthName(month, format));
}

QString CalendarDayName(int day, QLocale::FormatType format) {
    return Capitalised(CalendarLocale().standaloneDayName(day, format));
}

// "sr_RS.UTF-8@latin" is cut first at "@", giving the modifier "latin", then at the dot, leaving
// "sr_RS". The modifier must be taken first, since it follows the codeset and would be lost with
// it.
QLocale LocaleFromPosixName(std::string_view name) {
    std::string_view modifier;
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    if (name.empty() || name == "C" || name == "POSIX")
        return QLocale::c();
    const QLocale base(QString::fromLatin1(name.data(), qsizetype(name.size())));
    // A modifier that names neither script, such as "euro", leaves AnyScript, and the plain locale
    // is returned.
    QLocale::Script script = QLocale::AnyScript;
    if (modifier == "latin")
        script = QLocale::LatinScript;
    else if (modifier == "cyrillic")
        script = QLocale::CyrillicScript;
    if (script == QLocale::AnyScript || base.script() == script)
        return base;
    const QLocale chosen(base.language(), script, base.territory());
    // Qt has no data for every pairing; then the plain locale is the better guess.
    return chosen.language() == base.language() && chosen.script() == script ? chosen : base;
}

bool DateNamesFitCp1250(const QLocale& locale) {
    // The zero stands for all ten digits of the locale.
    if (!FitsCp1250(locale.zeroDigit()))
        return false;
    for (int day = 1; day <= 7; ++day)
        if (!FitsCp1250(locale.dayName(day, QLocale::ShortFormat)))
            return false;
    for (int month = 1; month <= 12; ++month)
        if (!FitsCp1250(locale.monthName(month, QLocale::ShortFormat)))
            return false;
    return true;
}

QLocale DateLocale(DateTextUse use) {
    if (use == DateTextUse::Screen && ScreenLocaleOfLanguage())
        return *ScreenLocaleOfLanguage();
    // Painting asks for it often; the environment rarely changes while the program runs.
    struct Chosen {
        std::string name;
        QLocale screen, dataFile;
        // An unset environment gives an empty name, equal to the initial one; without this flag
        // the first call would then return locales that were never chosen.
        bool valid = false;
    };
    static Chosen last;
    const std::string name = TimeLocaleName();
    // The environment is read on each call that gets this far, but parsing the name and checking
    // the day and month names happen only when it differs from the last.
    if (!last.valid || last.name != name) {
        const QLocale screen = LocaleFromPosixName(name);
        last = {name, screen, DateNamesFitCp1250(screen) ? screen : QLocale::c(), true};
    }
    return use == DateTextUse::Screen ? last.screen : last.dataFile;
}

QString DateText(QDate date, QStringView pattern, DateTextUse use) {
    return DateLocale(use).toString(date, pattern);
}

QString DateText(QTime time, QStringView pattern, DateTextUse use) {
    return DateLocale(use).toString(time, pattern);
}

}  // namespace quimb
