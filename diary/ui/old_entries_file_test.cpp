// Opening the file of old entries: the desktop's opener is run on it, and the user hears
// why nothing opens when the file is not there yet or no program takes it.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "diary/ui/old_entries_file.h"

using namespace quimb;

class OldEntriesFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // An opener that notes its argument and ends with `code`.
    QString Opener(int code) {
        // The code is part of the name, so openers with different endings do not overwrite each
        // other.
        const QString script = dir.filePath(QStringLiteral("open%1.sh").arg(code));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        // QString::arg fills %1 and %2 and leaves printf's %s alone. The argument is written
        // without a line end, so the file's content equals the path exactly.
        f.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1'\nexit %2\n")
                    .arg(dir.filePath(QStringLiteral("opened")))
                    .arg(code)
                    .toUtf8());
        // The script must be closed before it runs: closing writes out the buffer, and Linux
        // refuses to execute a file still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    QString Opened() {
        QFile f(dir.filePath(QStringLiteral("opened")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

  private slots:
    // Runs before each data row; a note left by an earlier opener would otherwise pass for one
    // from this row.
    void init() {
        QVERIFY(dir.isValid());
        QFile::remove(dir.filePath(QStringLiteral("opened")));
    }

    void TellsWhyNothingOpens_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("openerEnds");  // -1: no opener installed
        QTest::addColumn<QString>("told");    // empty: nothing told
        QTest::newRow("opened") << true << 0 << QString();
        QTest::newRow("no entry moved out yet") << false << 0 << QStringLiteral("yet");
        QTest::newRow("no program for text") << true << 3 << QStringLiteral("no program");
        QTest::newRow("program failed") << true << 4 << QStringLiteral("no program");
        QTest::newRow("no opener at all") << true << -1 << QStringLiteral("no program");
    }
    void TellsWhyNothingOpens() {
        QFETCH(bool, fileThere);
        QFETCH(int, openerEnds);
        QFETCH(QString, told);
        const QString path = dir.filePath(QStringLiteral("DiaryOld.txt"));
        // The directory is shared by the rows, so the file made for "opened" has to go before "no
        // entry moved out yet".
        QFile::remove(path);
        if (fileThere) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        std::optional<std::string> message;
        OldEntriesOpener opener;
        opener.Program =
            openerEnds < 0 ? dir.filePath(QStringLiteral("no-such-opener")) : Opener(openerEnds);
        opener.Tell = [&](const std::string& text) { message = text; };
        // Declared after `message`, so a process still running is destroyed while the variable its
        // handler writes to exists.
        QObject owner;
        opener.Open(path, &owner);

        if (!fileThere) {
            QVERIFY(message);
            QVERIFY(QString::fromStdString(*message).contains(told));
            QVERIFY(QString::fromStdString(*message).contains(path));
            // Gives an opener started by mistake the time to leave its note.
            QTest::qWait(200);
            QCOMPARE(Opened(), QString());  // nothing was run
            return;
        }
        if (openerEnds >= 0)
            QTRY_COMPARE(Opened(), path);
        if (told.isEmpty()) {
            // The note is written before the script exits, so the end of the process may still be
            // on its way; silence is checked only after a pause.
            QTest::qWait(200);
            QVERIFY(!message);
            return;
        }
        // The message comes from a signal handler, so the event loop has to run until it is there.
        QTRY_VERIFY(message.has_value());
        QVERIFY(QString::fromStdString(*message).contains(told));
        QVERIFY(QString::fromStdString(*message).contains(path));
    }
};

QTEST_MAIN(OldEntriesFileTest)
#include "old_entries_file_test.moc"
