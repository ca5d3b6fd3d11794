#include "i18n/desktop_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <utility>

#include "text/date_locale.h"

namespace quimb {

namespace {

QString& Installed() {
    static QString language;
    return language;
}

}  // namespace

QStringList LanguageFileNames(const QString& language) {
    QString tag = language;
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!tag.isEmpty()) {
        names << tag;
        const qsizetype cut = tag.lastIndexOf(QLatin1Char('_'));
        if (cut < 0)
            break;
        tag.truncate(cut);
    }
    return names;
}

namespace {

// Loads the first of base_<name>.qm that exists in the folders, in their order.
bool LoadFirst(QTranslator& translator, const QString& base, const QStringList& names,
               const QStringList& folders) {
    for (const QString& name : names)
        for (const QString& folder : folders) {
            if (folder.isEmpty())
                continue;
            const QString file =
                folder + QLatin1Char('/') + base + QLatin1Char('_') + name + QStringLiteral(".qm");
            // A look first: QTranslator would try the name with other endings as well.
            if (QFileInfo::exists(file) && translator.load(file))
                return true;
        }
    return false;
}

}  // namespace

UiLanguage InstallUiLanguage(const QStringList& languages, const QString& folder) {
    UiLanguage chosen;
    auto* app = QCoreApplication::instance();
    auto* own = new QTranslator(app);
    QString tag;
    for (const QString& language : languages) {
        if (LoadFirst(*own, QStringLiteral("quimb95"), LanguageFileNames(language),
                      {folder, QStringLiteral(":/i18n")})) {
            tag = language;
            break;
        }
    }
    if (tag.isEmpty()) {
        delete own;
        return chosen;
    }
    QCoreApplication::installTranslator(own);
    // The file says its language ("sr_Latn"); the desktop's tag may add the territory.
    chosen.name = own->language().isEmpty() ? LanguageFileNames(tag).constFirst() : own->language();
    const QLocale ofFile(chosen.name);
    const QLocale ofTag(QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')));
    chosen.dates = ofTag.language() == ofFile.language()
                       ? QLocale(ofFile.language(), ofFile.script(), ofTag.territory())
                       : ofFile;
    SetScreenDateLocale(chosen.dates);
    Installed() = chosen.name;

    // Qt's texts are English already; other languages take the toolkit's translation
    // where the system has one, else the program's own of the texts its windows show.
    if (ofFile.language() == QLocale::English)
        return chosen;
    auto* toolkit = new QTranslator(app);
    if (LoadFirst(*toolkit, QStringLiteral("qtbase"), LanguageFileNames(chosen.name),
                  {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                   QStringLiteral(":/i18n")})) {
        QCoreApplication::installTranslator(toolkit);
        chosen.toolkitTexts = true;
    } else {
        delete toolkit;
    }
    return chosen;
}

QStringList ScriptedLanguages(const QStringList& languages, std::string_view posixMessages) {
    const QLocale posix = LocaleFromPosixName(posixMessages);
    const bool modifier = posixMessages.find('@') != std::string_view::npos;
    QStringList out;
    for (const QString& tag : languages) {
        QString name = tag;
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        // LANGUAGE=sr@latin reaches us as "sr-latin".
        static const std::pair<const char*, const char*> kVariants[] = {{"-latin", "Latn"},
                                                                         {"-cyrillic", "Cyrl"}};
        for (const auto& [variant, code] : kVariants)
            if (name.endsWith(QLatin1String(variant), Qt::CaseInsensitive))
                name = name.chopped(qsizetype(strlen(variant))) + QLatin1Char('-') +
                       QLatin1String(code);
        const QLocale locale(name);
        const QStringList parts = name.split(QLatin1Char('-'));
        const bool hasScript = parts.size() > 1 && parts[1].size() == 4;
        if (!hasScript && locale.language() != QLocale::C) {
            // The script the desktop means: the locale's modifier for its own language,
            // else the usual one of the language in that territory.
            const QLocale::Script script = modifier && posix.language() == locale.language()
                                               ? posix.script()
                                               : locale.script();
            QString scripted = parts[0] + QLatin1Char('-') + QLocale::scriptToCode(script);
            if (parts.size() > 1)
                scripted += QLatin1Char('-') + parts.mid(1).join(QLatin1Char('-'));
            out << scripted;
        }
        out << name;
    }
    out.removeDuplicates();
    return out;
}

QString InstalledUiLanguage() {
    return Installed();
}

UiLanguage InstallDesktopLanguage() {
    // The messages' locale as Qt reads it for the list: the first of these set.
    QByteArray posix;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        posix = qgetenv(name);
        if (!posix.isEmpty())
            break;
    }
    return InstallUiLanguage(
        ScriptedLanguages(QLocale::system().uiLanguages(), posix.toStdString()),
        qEnvironmentVariable("QUIMB95_TRANSLATIONS"));
}

}  // namespace quimb
