/*
 * Tests the autostart entry against real files: each test points XDG_CONFIG_HOME at a temporary
 * folder of its own, calls the functions and compares what they return and leave on disk. Entry()
 * reads the file back, and Validate() hands it to the desktop's own checker. The user's real entry
 * stays untouched because the variable is set before the test body runs.
 */
#include "settings/autostart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace quimb {
namespace {

class Autostart : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = qgetenv("XDG_CONFIG_HOME");
        // The "config" folder itself does not exist yet, so the first SetAutostart has to make the
        // whole path.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", old_); }

    static QString Entry() {
        QFile file(AutostartEntryPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static int Validate() {
        // execute() returns the tool's exit code, or a negative number when it cannot be started:
        // without desktop-file-validate installed the checks for 0 fail.
        return QProcess::execute(QStringLiteral("desktop-file-validate"), {AutostartEntryPath()});
    }

    QTemporaryDir dir_;
    QByteArray old_;
};

TEST_F(Autostart, TheCheckBoxWritesAndRemovesTheUsersEntry) {
    EXPECT_EQ(AutostartEntryPath(),
              dir_.filePath(QStringLiteral("config/autostart/quimb95.desktop")));
    EXPECT_FALSE(AutostartEnabled());
    EXPECT_EQ(SetAutostart(true, QStringLiteral("/usr/bin/quimb95")), QString());
    EXPECT_TRUE(AutostartEnabled());
    // Started in the data folder without a shell or env between; a session skips the
    // entry once the program is gone.
    EXPECT_TRUE(Entry().contains(QStringLiteral("\nExec=/usr/bin/quimb95 --data-folder\n")))
        << Entry().toStdString();
    // The line breaks at both ends pin a whole line; a longer path or an added argument would not
    // match.
    EXPECT_TRUE(Entry().contains(QStringLiteral("\nTryExec=/usr/bin/quimb95\n")))
        << Entry().toStdString();
    EXPECT_EQ(Validate(), 0);
    EXPECT_EQ(SetAutostart(false, QStringLiteral("/usr/bin/quimb95")), QString());
    EXPECT_FALSE(AutostartEnabled());
    EXPECT_EQ(SetAutostart(false, QStringLiteral("/usr/bin/quimb95")), QString());  // already gone
}

// A program in an odd place still gets Exec and TryExec lines that name it exactly.
TEST_F(Autostart, ProgramPathsAreQuotedForTheExecLine) {
    struct Case {
        QString path, exec, tryExec;
    };
    // The last case runs through the special characters: "$" comes out as "\\$", the backslash as
    // four and "%" as "%%". TryExec is a plain string value, so there the backslash is just
    // doubled and "%" stays single.
    for (const Case& c : {
             Case{QStringLiteral("/home/ana/bin/quimb95"), QStringLiteral("/home/ana/bin/quimb95"),
                  QStringLiteral("/home/ana/bin/quimb95")},
             Case{QStringLiteral("/opt/my apps/quimb95"),
                  QStringLiteral("\"/opt/my apps/quimb95\""),
                  QStringLiteral("/opt/my apps/quimb95")},
             Case{QStringLiteral("/tmp/a$b\"c`d\\e%f/quimb95"),
                  QStringLiteral("\"/tmp/a\\\\$b\\\\\"c\\\\`d\\\\\\\\e%%f/quimb95\""),
                  QStringLiteral("/tmp/a$b\"c`d\\\\e%f/quimb95")},
         }) {
        EXPECT_EQ(SetAutostart(true, c.path), QString());
        EXPECT_TRUE(Entry().contains(QStringLiteral("\nExec=") + c.exec +
                                     QStringLiteral(" --data-folder\n")))
            << Entry().toStdString();
        EXPECT_TRUE(
            Entry().contains(QStringLiteral("\nTryExec=") + c.tryExec + QStringLiteral("\n")))
            << Entry().toStdString();
        EXPECT_EQ(Validate(), 0) << c.path.toStdString();
    }
}

// The entry of an earlier version fails at every log-in once the program is gone: the
// program's own entry is brought up to date, a user's additions kept, nothing else touched.
TEST_F(Autostart, AnOlderVersionsEntryGetsTryExec) {
    EXPECT_FALSE(UpdateOlderAutostartEntry(QStringLiteral("/usr/bin/quimb95")));  // none
    // Makes the folder too, since SetAutostart has not run here. A failed ASSERT leaves just the
    // lambda, not the test.
    const auto write = [](const QByteArray& text) {
        QDir().mkpath(QFileInfo(AutostartEntryPath()).absolutePath());
        QFile file(AutostartEntryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    const QByteArray older =
        "[Desktop Entry]\nType=Application\nName=Quimb95\nIcon=quimb95\n"
        "Exec=env QUIMB95_IN_DATA_FOLDER=1 /usr/bin/quimb95\nTerminal=false\n"
        "X-GNOME-Autostart-Delay=10\n";
    write(older);
    EXPECT_FALSE(UpdateOlderAutostartEntry(QStringLiteral("/opt/quimb95")));  // not this one
    EXPECT_EQ(Entry().toUtf8(), older);
    EXPECT_TRUE(UpdateOlderAutostartEntry(QStringLiteral("/usr/bin/quimb95")));
    // TryExec lands right after Exec, and lines the old entry lacks, such as Comment, are not
    // added.
    EXPECT_EQ(Entry().toUtf8(),
              "[Desktop Entry]\nType=Application\nName=Quimb95\nIcon=quimb95\n"
              "Exec=/usr/bin/quimb95 --data-folder\nTryExec=/usr/bin/quimb95\nTerminal=false\n"
              "X-GNOME-Autostart-Delay=10\n");
    EXPECT_EQ(Validate(), 0);
    EXPECT_FALSE(UpdateOlderAutostartEntry(QStringLiteral("/usr/bin/quimb95")));  // done
    // A user's own TryExec is theirs.
    write(older + "TryExec=/usr/bin/env\n");
    // The old Exec line is there again, so it is the TryExec line alone that stops the rewrite.
    EXPECT_FALSE(UpdateOlderAutostartEntry(QStringLiteral("/usr/bin/quimb95")));
}

TEST_F(Autostart, AFolderThatCannotBeMadeIsReported) {
    QFile blocker(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file where the configuration folder should be: mkpath() cannot make "autostart"
    // below it, so SetAutostart returns before it writes.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
    const QString message = SetAutostart(true, QStringLiteral("/usr/bin/quimb95"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("The folder "))) << message.toStdString();
    EXPECT_FALSE(AutostartEnabled());
}

}  // namespace
}  // namespace quimb
