#include "shell/desktop_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
                 Case{"wayland-0", ":0", true, ""},   // the user's choice stands
                 Case{"wayland-0", "", false, ""},    // no XWayland: Wayland it is
                 Case{"", ":0", false, ""},           // an X11 session: Qt's own choice
             })
            QCOMPARE(quimb::SessionPlatform(c.wayland, c.display, c.chosen), c.platform);
    }

    void DataFolderIsMadeAndEnteredOnlyWhenAsked() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QCOMPARE(quimb::EnterDataFolder(), QString());  // not asked: stays where it is
        QCOMPARE(QDir::currentPath(), start_);
        qputenv("QUIMB95_IN_DATA_FOLDER", "0");
        QCOMPARE(quimb::EnterDataFolder(), QString());
        QCOMPARE(QDir::currentPath(), start_);

        qputenv("QUIMB95_IN_DATA_FOLDER", "1");
        QCOMPARE(quimb::EnterDataFolder(), QString());
        QCOMPARE(QDir::currentPath(), home.path() + QStringLiteral("/Quimb95"));

        const QString data = home.path() + QStringLiteral("/deeper/data");
        qputenv("QUIMB95_DATA", QFile::encodeName(data));
        QCOMPARE(quimb::EnterDataFolder(), QString());
        QCOMPARE(QDir::currentPath(), data);
        qputenv("HOME", oldHome);
    }

    void AFolderThatCannotBeMadeIsReported() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("QUIMB95_IN_DATA_FOLDER", "1");
        qputenv("QUIMB95_DATA", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));
        const QString message = quimb::EnterDataFolder();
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
