// i18n/: the windows in the desktop's language: the translations (*.ts) and their choice.
//
// The language of the windows, chosen from the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them into QLocale::uiLanguages()).
//
// The texts in the code are the source texts: with no translation for any of the user's
// languages (LANG=C, or a language we have none for) nothing is loaded and the windows
// read as they always did. A translation found brings Qt's own texts of the same
// language (its colour, font and file choosers) and makes every date on screen use it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string_view>

namespace quimb {

struct UiLanguage {
    // The language of the translation loaded, as its file names it ("en", "sr_Latn");
    // empty when none was.
    QString name;
    // The locale the windows' dates are written in; meaningful only with a name.
    QLocale dates;
    // Whether Qt's own texts were found for it (English needs none).
    bool toolkitTexts = false;
};

// Looks for the first of `languages` (most wanted first) that the program has a
// translation for, in `folder` when given (tests and translators try a translation there)
// and then among the program's own; installs it and Qt's translation of that language
// into the application, and sets the dates on screen to it. Call once, after the
// application object exists and before any window does.
UiLanguage InstallUiLanguage(const QStringList& languages, const QString& folder = QString());

// The same for the desktop's languages, and the folder QUIMB95_TRANSLATIONS names.
UiLanguage InstallDesktopLanguage();

// Qt's list of the desktop's languages with the script each means put before it: Qt drops
// the locale's "@latin" (sr_RS@latin and sr_RS both come as "sr-RS") and LANGUAGE's
// "sr@latin" comes as "sr-latin". The locale's modifier (`posixMessages`, the messages'
// locale as LC_ALL, LC_MESSAGES or LANG name it) picks the script of its language, else the
// usual script of the language in its territory: sr-RS is then sr-Cyrl-RS.
QStringList ScriptedLanguages(const QStringList& languages, std::string_view posixMessages);

// The language of the translation installed last, as its file names it ("en", "sr_Latn");
// empty while none is. What else comes in several languages (the help) follows it.
QString InstalledUiLanguage();

// The candidates for a file of `language`, the most particular first: "sr_Latn_RS" gives
// sr_Latn_RS, sr_Latn, sr.
QStringList LanguageFileNames(const QString& language);

}  // namespace quimb
