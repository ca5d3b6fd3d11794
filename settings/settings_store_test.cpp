#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>

namespace quimb {
namespace {

// Qt reads XDG_CONFIG_HOME once per process, so the whole program shares one temporary
// home and every test starts from a missing settings file.
QTemporaryDir& Home() {
    static QTemporaryDir dir;
    return dir;
}

QString IniPath() {
    return Home().path() + "/Pellatine Labs/Quimb95.ini";
}

class SettingsStore : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir(Home().path()).removeRecursively();
        QDir().mkpath(Home().path());
    }
    void WriteIni(const QByteArray& body) {
        QDir().mkpath(Home().path() + "/Pellatine Labs");
        QFile f(IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    static QByteArray Junk() {
        QByteArray junk;
        std::srand(11);
        for (int i = 0; i < 4096; ++i) junk.append(char(std::rand() & 0xFF));
        return junk;
    }
    QByteArray ReadIni() {
        QFile f(IniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SettingsStore, FirstStartGivesDefaultsAndFirstWriteCreatesTheFile) {
    SettingsBatch batch;
    EXPECT_EQ(ReadSettingInteger("Month", 99), 99);
    EXPECT_EQ(ReadSettingString("AlarmSound"), "");
    EXPECT_FALSE(QFile::exists(IniPath()));
    WriteSettingInteger("WinLeft", 12);
    EXPECT_TRUE(QFile::exists(IniPath()));
    EXPECT_TRUE(ReadIni().contains("[All]"));
    EXPECT_TRUE(ReadIni().contains("WinLeft=12"));
}

TEST_F(SettingsStore, IntegersMakeTheRoundTripThroughText) {
    const std::int32_t values[] = {0,        1,           -1,         449,
                                   16711680, -2147483643, 2147483647, std::int32_t(0x80000000u)};
    {
        SettingsBatch batch;
        for (std::int32_t v : values) {
            WriteSettingInteger("Value", v);
            EXPECT_EQ(ReadSettingInteger("Value", 5), v);
        }
        WriteSettingInteger("ColourCalendar", std::int32_t(0x80000000u));
    }
    // Stored as the signed decimal text, and read back by a new batch from the file.
    EXPECT_TRUE(ReadIni().contains("ColourCalendar=-2147483648"));
    SettingsBatch batch;
    EXPECT_EQ(std::uint32_t(ReadSettingInteger("ColourCalendar", 0)), 0x80000000u);
}

TEST_F(SettingsStore, StoredTextsReadAsIntegersLikeTheFileFields) {
    struct Case {
        const char* stored;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"letters", 0}, {"12abc", 12}, {"-7", -7}, {"+7", 7}, {"-", 0}, {"", 42},
    };
    SettingsBatch batch;
    for (const Case& c : cases) {
        WriteSettingString("FontSize", c.stored);
        EXPECT_EQ(ReadSettingInteger("FontSize", 42), c.expected) << c.stored;
    }
}

TEST_F(SettingsStore, TextsKeepTheirBytes) {
    // Windows-1250 bytes (S with caron, z with caron), a comma, a leading at-sign and
    // spaces at both ends: all things the file format would otherwise bend.
    const std::string texts[] = {"Quimb95.wav",
                                 "\x8A"
                                 "a\x9E"
                                 "e.wav",
                                 "a, b; c",
                                 "@x",
                                 "  spaced  ",
                                 "C:\\Sounds\\ring.wav"};
    for (const std::string& t : texts) {
        {
            SettingsBatch batch;
            WriteSettingString("AlarmSound", t);
        }
        SettingsBatch batch;
        EXPECT_EQ(ReadSettingString("AlarmSound"), t);
    }
}

TEST_F(SettingsStore, HandEditedValuesOfOtherKindsReadAsMissing) {
    WriteIni(
        "[All]\nAlarmSound=a,b\nFontSize=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
        "OnTop=1\nFontName=Arial\n");
    SettingsBatch batch;
    EXPECT_EQ(ReadSettingString("AlarmSound"), "");
    EXPECT_EQ(ReadSettingInteger("FontSize", 8), 8);
    EXPECT_EQ(ReadSettingInteger("OnTop", 0), 1);
    EXPECT_EQ(ReadSettingString("FontName"), "Arial");
}

TEST_F(SettingsStore, AValueChangedOnDiskBetweenReadsIsSeen) {
    SettingsBatch batch;
    EXPECT_EQ(ReadSettingInteger("Month", 99), 99);
    WriteIni("[All]\nMonth=4\n");
    EXPECT_EQ(ReadSettingInteger("Month", 99), 4);
}

TEST_F(SettingsStore, OnlyTheUsersOwnFileIsRead) {
    // The maker's common file beside it holds the same group: none of it is read.
    QFile common(Home().path() + "/Pellatine Labs.ini");
    ASSERT_TRUE(common.open(QIODevice::WriteOnly));
    common.write("[All]\nMonth=7\nFontName=Elsewhere\n");
    common.close();
    WriteIni("[All]\nFontName=Arial\n");
    SettingsBatch batch;
    EXPECT_EQ(ReadSettingInteger("Month", 99), 99);
    EXPECT_EQ(ReadSettingString("FontName"), "Arial");
}

TEST_F(SettingsStore, ARefusedWriteThrowsWithTheValueNameAndReadsStillWork) {
    // A directory where the settings file should be: nothing can be stored there, not
    // even by root.
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    SettingsBatch batch;
    EXPECT_EQ(ReadSettingInteger("WinTop", 3), 3);
    try {
        WriteSettingInteger("WinTop", 10);
        FAIL() << "the write was reported as stored";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for 'WinTop'");
    }
    EXPECT_THROW(WriteSettingString("AlarmSound", "x.wav"), std::runtime_error);
}

TEST_F(SettingsStore, ACorruptFileIsNoWriteFailure) {
    // Random bytes (a broken disk block, a half-written file): reading finds a format
    // error, yet the write goes through and must not be reported as failed.
    WriteIni(Junk());
    {
        SettingsBatch batch;
        EXPECT_EQ(ReadSettingInteger("WinLeft", 7), 7);
        EXPECT_NO_THROW(WriteSettingInteger("Month", 5));
        EXPECT_NO_THROW(WriteSettingInteger("WinLeft", 12));
    }
    SettingsBatch batch;
    EXPECT_EQ(ReadSettingInteger("Month", 99), 5);
    EXPECT_EQ(ReadSettingInteger("WinLeft", 7), 12);
}

TEST_F(SettingsStore, ACorruptFileThatCannotBeWrittenStillFails) {
    // The format error from reading must not hide a real write failure behind it. The
    // folder is made read-only; root writes there all the same, so the check runs in a
    // child that drops to an ordinary user when needed.
    WriteIni(Junk());
    const QString folder = Home().path() + "/Pellatine Labs";
    const auto all = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                     QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(Home().path(), all));
    ASSERT_TRUE(QFile::setPermissions(folder, all));
    ASSERT_TRUE(QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::ReadOther));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        int result = 3;
        try {
            SettingsBatch batch;
            result = ReadSettingInteger("Month", 99) == 99 ? 4 : 5;
            WriteSettingInteger("Month", 5);
        } catch (const std::runtime_error&) {
            result = result == 4 ? 0 : result;
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    QFile::setPermissions(folder, all | QFile::WriteOwner);
    QFile::setPermissions(Home().path(), all | QFile::WriteOwner);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "4: the refused write was reported as stored";
}

TEST_F(SettingsStore, CloseSettingsRunsWhenABatchThrows) {
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    EXPECT_THROW(
        {
            SettingsBatch batch;
            WriteSettingInteger("Month", 1);
        },
        std::runtime_error);
    // The next batch works on the file once it can be written again.
    QDir(IniPath()).removeRecursively();
    SettingsBatch batch;
    WriteSettingInteger("Month", 2);
    EXPECT_EQ(ReadSettingInteger("Month", 99), 2);
}

}  // namespace
}  // namespace quimb

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!quimb::Home().isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", quimb::Home().path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
