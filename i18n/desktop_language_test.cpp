// The choice of the windows' language from the desktop's list, and what it brings: our
// translation, the toolkit's, and the dates on screen.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "i18n/desktop_language.h"
#include "text/date_locale.h"

namespace {

QString Tr(const char* context, const char* text, int n = -1) {
    return QCoreApplication::translate(context, text, nullptr, n);
}

}  // namespace

class DesktopLanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    // First, while no language was ever set: nothing we have a translation for leaves the
    // source texts and the dates as LC_TIME says.
    void noTranslationKeepsTheSourceTexts() {
        const QLocale before = quimb::DateLocale(quimb::DateTextUse::Screen);
        for (const QStringList& languages :
             {QStringList{QStringLiteral("C")},
              QStringList{QStringLiteral("de-DE"), QStringLiteral("de")}, QStringList{}}) {
            const quimb::UiLanguage chosen = quimb::InstallUiLanguage(languages);
            QVERIFY2(chosen.name.isEmpty(), qPrintable(languages.join(',')));
            QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
            QCOMPARE(Tr("quimb::TDayPage", "DANAS"), QStringLiteral("DANAS"));
            QCOMPARE(Tr("quimb::TQuimbForm", "%n Overdue Events", 2),
                     QStringLiteral("2 Overdue Events"));
        }
        QCOMPARE(quimb::DateLocale(quimb::DateTextUse::Screen), before);
        QCOMPARE(quimb::CalendarMonthName(3), QStringLiteral("March"));
        QCOMPARE(quimb::CalendarDayName(7), QStringLiteral("Sun"));
    }

    void english() {
        const quimb::UiLanguage chosen =
            quimb::InstallUiLanguage({QStringLiteral("en-GB"), QStringLiteral("en")});
        QCOMPARE(chosen.name, QStringLiteral("en"));
        QCOMPARE(chosen.dates.territory(), QLocale::UnitedKingdom);
        QVERIFY(!chosen.toolkitTexts);  // the toolkit speaks English already
        QCOMPARE(Tr("quimb::TQuimbForm", "NOTAR / BAZE"), QStringLiteral("NOTES / DATA"));
        QCOMPARE(Tr("quimb::TDayPage", "DANAS"), QStringLiteral("TODAY"));
        // Messages stay as they are.
        QCOMPARE(Tr("quimb::TFindForm", "\\b%1 \\b NOT Found"),
                 QStringLiteral("\\b%1 \\b NOT Found"));
        QCOMPARE(quimb::CalendarMonthName(3), QStringLiteral("March"));
        QCOMPARE(quimb::DateText(QDate(2025, 3, 5), u"ddd, d MMM yyyy"),
                 QStringLiteral("Wed, 5 Mar 2025"));
    }

    // Serbian without a script named, after a language we have none for: the Latin
    // translation is the plain "sr" one.
    void serbian() {
        const quimb::UiLanguage chosen =
            quimb::InstallUiLanguage({QStringLiteral("de"), QStringLiteral("sr-RS"),
                                      QStringLiteral("sr-Cyrl-RS"), QStringLiteral("sr")});
        QCOMPARE(chosen.name, QStringLiteral("sr_Latn"));
        QCOMPARE(chosen.dates.script(), QLocale::LatinScript);
        QCOMPARE(Tr("quimb::TDayPage", "NADJI"), QStringLiteral("NAĐI"));
        QCOMPARE(Tr("quimb::TFindForm", "\\b%1 \\b NOT Found"),
                 QStringLiteral("\\b%1 \\b NIJE pronađeno"));
        // Three plural forms.
        QCOMPARE(Tr("quimb::TQuimbForm", "%n Overdue Events", 1),
                 QStringLiteral("1 zakasneli alarm"));
        QCOMPARE(Tr("quimb::TQuimbForm", "%n Overdue Events", 3),
                 QStringLiteral("3 zakasnela alarma"));
        QCOMPARE(Tr("quimb::TQuimbForm", "%n Overdue Events", 11),
                 QStringLiteral("11 zakasnelih alarma"));
        QCOMPARE(Tr("quimb::TQuimbForm", "%n Overdue Events", 21),
                 QStringLiteral("21 zakasneli alarm"));
        // The toolkit's dialogs: the system's translation or ours.
        QVERIFY(chosen.toolkitTexts);
        QCOMPARE(Tr("QColorDialog", "Select Color"), QStringLiteral("Izaberite boju"));
        QCOMPARE(Tr("QPlatformTheme", "Cancel"), QStringLiteral("Otkaži"));
        // Every date on screen, the calendar's names too; the data files keep their rule.
        QCOMPARE(quimb::CalendarMonthName(3), QStringLiteral("Mart"));
        QCOMPARE(quimb::CalendarDayName(4), QStringLiteral("Čet"));
        QCOMPARE(quimb::DateText(QDate(2025, 3, 5), u"ddd, d MMM yyyy"),
                 QStringLiteral("sre, 5 mar 2025"));
        qputenv("LC_TIME", "C");
        QCOMPARE(
            quimb::DateText(QDate(2025, 3, 5), u"ddd, d MMM yyyy", quimb::DateTextUse::DataFile),
            QStringLiteral("Wed, 5 Mar 2025"));
        qunsetenv("LC_TIME");
    }

    // sr-Cyrl (sr_RS without "@latin"): the Latin translation, with Latin dates, since
    // the message boxes draw Windows-1250 text, which has no Cyrillic.
    void serbianInCyrillicGetsLatin() {
        const quimb::UiLanguage chosen = quimb::InstallUiLanguage(
            {QStringLiteral("sr-Cyrl-RS"), QStringLiteral("sr-RS"), QStringLiteral("sr")});
        QCOMPARE(chosen.name, QStringLiteral("sr_Latn"));
        QCOMPARE(chosen.dates.script(), QLocale::LatinScript);
        QCOMPARE(chosen.dates.territory(), QLocale::Serbia);
        QCOMPARE(Tr("quimb::TDayPage", "NADJI"), QStringLiteral("NAĐI"));
        QCOMPARE(quimb::CalendarMonthName(3), QStringLiteral("Mart"));
    }

    // The script the desktop means, which Qt's list loses, comes first.
    void scriptOfTheDesktop_data() {
        QTest::addColumn<QStringList>("qt");
        QTest::addColumn<QString>("posix");
        QTest::addColumn<QString>("first");
        const QStringList serbia = {"sr-RS", "sr-Cyrl-RS", "sr"};
        QTest::newRow("sr_RS@latin") << serbia << "sr_RS.UTF-8@latin" << "sr-Latn-RS";
        QTest::newRow("sr_RS") << serbia << "sr_RS.UTF-8" << "sr-Cyrl-RS";
        QTest::newRow("sr_RS@cyrillic") << serbia << "sr_RS.UTF-8@cyrillic" << "sr-Cyrl-RS";
        QTest::newRow("LANGUAGE=sr@latin")
            << QStringList{"sr-latin", "sr-Cyrl-RS", "sr-RS", "sr", "en", "en-US"}
            << "en_US.UTF-8" << "sr-Latn";
        QTest::newRow("sr_ME") << QStringList{"sr-ME", "sr-Latn-ME"} << "sr_ME.UTF-8"
                               << "sr-Latn-ME";
        QTest::newRow("en_US") << QStringList{"en-US"} << "en_US.UTF-8" << "en-Latn-US";
        QTest::newRow("C") << QStringList{"C"} << "C.UTF-8" << "C";
    }

    void scriptOfTheDesktop() {
        QFETCH(QStringList, qt);
        QFETCH(QString, posix);
        QFETCH(QString, first);
        const QStringList scripted = quimb::ScriptedLanguages(qt, posix.toStdString());
        QCOMPARE(scripted.constFirst(), first);
        // Qt's own tags stay, after.
        for (const QString& tag : qt)
            QVERIFY2(scripted.contains(QString(tag).replace("-latin", "-Latn")), qPrintable(tag));
    }

    // A translation in the folder given comes before the program's own.
    void folderFirst() {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(":/i18n/quimb95_sr.qm"),
                            dir.filePath(QStringLiteral("quimb95_en.qm"))));
        const quimb::UiLanguage chosen =
            quimb::InstallUiLanguage({QStringLiteral("en-US")}, dir.path());
        QCOMPARE(chosen.name, QStringLiteral("sr_Latn"));
        QCOMPARE(Tr("quimb::TDayPage", "NADJI"), QStringLiteral("NAĐI"));
    }
};

QTEST_GUILESS_MAIN(DesktopLanguageTest)
#include "desktop_language_test.moc"
