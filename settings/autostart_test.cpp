#include "settings/autostart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quimb {
namespace {

class Autostart : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", old_); }

    static QString Entry() {
        QFile file(AutostartEntryPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static int Validate() {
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
    EXPECT_TRUE(
        Entry().contains(QStringLiteral("\nExec=env QUIMB95_IN_DATA_FOLDER=1 /usr/bin/quimb95\n")))
        << Entry().toStdString();
    EXPECT_EQ(Validate(), 0);
    EXPECT_EQ(SetAutostart(false, QStringLiteral("/usr/bin/quimb95")), QString());
    EXPECT_FALSE(AutostartEnabled());
    EXPECT_EQ(SetAutostart(false, QStringLiteral("/usr/bin/quimb95")), QString());  // already gone
}

// A program in an odd place still gets an Exec line that names it exactly.
TEST_F(Autostart, ProgramPathsAreQuotedForTheExecLine) {
    struct Case {
        QString path, exec;
    };
    for (const Case& c : {
             Case{QStringLiteral("/home/ana/bin/quimb95"), QStringLiteral("/home/ana/bin/quimb95")},
             Case{QStringLiteral("/opt/my apps/quimb95"),
                  QStringLiteral("\"/opt/my apps/quimb95\"")},
             Case{QStringLiteral("/tmp/a$b\"c`d\\e%f/quimb95"),
                  QStringLiteral("\"/tmp/a\\\\$b\\\\\"c\\\\`d\\\\\\\\e%%f/quimb95\"")},
         }) {
        EXPECT_EQ(SetAutostart(true, c.path), QString());
        EXPECT_TRUE(Entry().contains(QStringLiteral("\nExec=env QUIMB95_IN_DATA_FOLDER=1 ") +
                                     c.exec + QStringLiteral("\n")))
            << Entry().toStdString();
        EXPECT_EQ(Validate(), 0) << c.path.toStdString();
    }
}

TEST_F(Autostart, AFolderThatCannotBeMadeIsReported) {
    QFile blocker(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
    const QString message = SetAutostart(true, QStringLiteral("/usr/bin/quimb95"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("The folder "))) << message.toStdString();
    EXPECT_FALSE(AutostartEnabled());
}

}  // namespace
}  // namespace quimb
