// The one place that chooses whose day and month names a date text carries.
//
// The user's time locale is named by LC_ALL, LC_TIME or LANG (the first one set), in the
// POSIX form language_TERRITORY.codeset@modifier. Qt drops the modifier, so "sr_RS@latin"
// would come out in Cyrillic; here a "@latin" or "@cyrillic" modifier picks the script.
//
// The data files hold Windows-1250 bytes: a date text that goes into them (today's date
// pasted into a notes page) takes the English names when the user's names or digits do
// not fit that code page, rather than turning into question marks.
#pragma once

#include <QDate>
#include <QLocale>
#include <QStringView>
#include <QTime>
#include <string_view>

namespace quimb {

enum class DateTextUse {
    Screen,    // shown in a window
    DataFile,  // stored in DIARY.DAT, NOTES.DAT or DiaryOld.txt
};

// The locale for a date text of that use, from the environment of the moment, or for the
// screen the language of the windows once one was set.
QLocale DateLocale(DateTextUse use);

// Dates on screen follow the language the windows were translated into; the data files
// keep their own rule. Without a call (no translation) the screen follows LC_TIME.
void SetScreenDateLocale(const QLocale& locale);

// Every date and time text of every window is made here, in the names DateLocale gives.
QString DateText(QDate date, QStringView pattern, DateTextUse use = DateTextUse::Screen);
QString DateText(QTime time, QStringView pattern, DateTextUse use = DateTextUse::Screen);

// The names of the month calendar: in the language of the windows when one was set,
// else English, as it always drew them; capitalised, since they stand alone. The day
// counts from Monday = 1 to Sunday = 7, as QDate does.
QString CalendarMonthName(int month, QLocale::FormatType format = QLocale::LongFormat);
QString CalendarDayName(int day, QLocale::FormatType format = QLocale::ShortFormat);

// The locale a POSIX locale name stands for; "C", "POSIX" and the empty name are the C
// locale (English names).
QLocale LocaleFromPosixName(std::string_view name);

// True when the short day and month names and the digits of the locale can be held in
// Windows-1250.
bool DateNamesFitCp1250(const QLocale& locale);

}  // namespace quimb
