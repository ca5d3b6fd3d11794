#include "shell/desktop_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

class DesktopStartTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { start_ = QDir::currentPath(); }
    void cleanup() {
        QDir::setCurrent(start_);
        qunsetenv("QUIMB95_IN_DATA_FOLDER");
        qunsetenv("QUIMB95_DATA");
    }

    void WaylandWithXWaylandRunsThroughX11() {
        struct Case {
            QByteArray wayland, display;
            bool chosen;
            QByteArray platform;
        };
        for (const Case& c : {
                 Case{"wayland-0", ":0", false, "xcb;wayland"},
                 Case{"wayland-0", ":0", true, ""},        // the user's choice stands
                 Case{"wayland-0", "", false, "wayland"},  // no XWayland: Wayland it is
                 Case{"", ":0", false, ""},                // an X11 session: Qt's own choice
             })
            QCOMPARE(quimb::SessionPlatform(c.wayland, c.display, c.chosen), c.platform);
    }

    // The option of the desktop entries, or the variable of older versions' entries.
    void DataFolderIsWantedByOptionOrVariable() {
        struct Case {
            std::vector<const char*> argv;
            const char* variable;  // nullptr: unset
            bool wanted;
        };
        for (const Case& c : {
                 Case{{"quimb95"}, nullptr, false},
                 Case{{"quimb95", "--data-folder"}, nullptr, true},
                 Case{{"quimb95", "-NOTRAY", "--data-folder"}, nullptr, true},
                 Case{{"quimb95", "--data-folder=x"}, nullptr, false},
                 Case{{"quimb95", "--DATA-FOLDER"}, nullptr, false},
                 Case{{"quimb95"}, "1", true},
                 Case{{"quimb95"}, "yes", true},
                 Case{{"quimb95"}, "0", false},
                 Case{{"quimb95"}, "", false},
                 Case{{"quimb95", "--data-folder"}, "0", true},
             }) {
            if (c.variable)
                qputenv("QUIMB95_IN_DATA_FOLDER", c.variable);
            else
                qunsetenv("QUIMB95_IN_DATA_FOLDER");
            QCOMPARE(quimb::DataFolderWanted(int(c.argv.size()), c.argv.data()), c.wanted);
        }
    }

    void DataFolderIsMadeAndEnteredOnlyWhenWanted() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QCOMPARE(quimb::EnterDataFolder(false), QString());  // not wanted: stays where it is
        QCOMPARE(QDir::currentPath(), start_);

        QCOMPARE(quimb::EnterDataFolder(true), QString());
        QCOMPARE(QDir::currentPath(), home.path() + QStringLiteral("/Quimb95"));

        const QString data = home.path() + QStringLiteral("/deeper/data");
        qputenv("QUIMB95_DATA", QFile::encodeName(data));
        QCOMPARE(quimb::EnterDataFolder(true), QString());
        QCOMPARE(QDir::currentPath(), data);
        qputenv("HOME", oldHome);
    }

    // Without any window system Qt could use, the user reads what to install or set.
    void NoPlatformAdviceNamesTheRemedy() {
        const QStringList withX{"xcb", "offscreen", "minimal"};
        const QStringList withBoth = withX + QStringList{"wayland", "wayland-egl"};
        struct Case {
            QByteArray wayland, display, requested;
            QStringList installed;
            QStringList needles;  // each in the advice
            QStringList absent;   // none in it
        };
        for (const Case& c : {
                 // No display named at all.
                 Case{"", "", "", withBoth, {"neither WAYLAND_DISPLAY nor DISPLAY"}, {"install"}},
                 // A Wayland-only session without Qt's Wayland plugin.
                 Case{"wayland-0", "", "wayland", withX, {"install the package qt6-wayland"}, {}},
                 // ...with the plugin, but the compositor is gone.
                 Case{"wayland-0",
                      "",
                      "wayland",
                      withBoth,
                      {"display wayland-0 cannot be opened"},
                      {"install"}},
                 // XWayland was named but failed, and Wayland has no plugin.
                 Case{"wayland-0",
                      ":0",
                      "xcb;wayland",
                      withX,
                      {"X11: the display :0 cannot be opened", "qt6-wayland"},
                      {}},
                 // An X11 session whose server cannot be reached.
                 Case{"",
                      ":5",
                      "",
                      withBoth,
                      {"X11: the display :5 cannot be opened"},
                      {"install", "Wayland"}},
                 // X11 asked for without Qt's X11 plugin.
                 Case{"", ":0", "", {"offscreen"}, {"qt6-qpa-plugins"}, {"qt6-wayland"}},
                 // The user asked for Wayland on an X11 desktop.
                 Case{"", ":0", "wayland", withX, {"qt6-wayland"}, {"X11"}},
                 // A platform name that Qt does not have.
                 Case{
                     "", ":0", "bogus", withBoth, {"no platform \"bogus\"", "QT_QPA_PLATFORM"}, {}},
             }) {
            const QString advice =
                quimb::PlatformAdvice(c.wayland, c.display, c.requested, c.installed);
            for (const QString& needle : c.needles)
                QVERIFY2(advice.contains(needle), qPrintable(advice));
            for (const QString& needle : c.absent)
                QVERIFY2(!advice.contains(needle), qPrintable(advice));
        }
    }

    // The plugins Qt itself would load are found (the build machine has X11's).
    void InstalledPlatformPluginsAreFound() {
        const QStringList installed = quimb::InstalledPlatformPlugins();
        QVERIFY2(installed.contains(QStringLiteral("xcb")), qPrintable(installed.join(u' ')));
        QVERIFY2(installed.contains(QStringLiteral("offscreen")), qPrintable(installed.join(u' ')));
    }

    void AFolderThatCannotBeMadeIsReported() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("QUIMB95_DATA", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));
        const QString message = quimb::EnterDataFolder(true);
        QVERIFY2(message.startsWith(QStringLiteral("The data folder ") + blocker.fileName()),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Not a directory")), qPrintable(message));
        QCOMPARE(QDir::currentPath(), start_);
    }

  private:
    QString start_;
};

QTEST_GUILESS_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
