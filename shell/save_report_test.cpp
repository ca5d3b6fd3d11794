// The main window's part in keeping the data: failed saves told and tried again, the
// tray tip, an exit that would lose data, an exit that nobody can be asked about.
#include <sys/resource.h>
#include <QApplication>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <filesystem>

#include "controls/message_box.h"
#include "controls/nice_label.h"
#include "shell/quimb_form.h"
#include "shell/save_report.h"
#include "shell/testing/shell_fixtures.h"

using namespace quimb;
using namespace quimb::testing;
namespace fs = std::filesystem;

namespace {

// Closes every modal box as it appears and notes its text.
struct BoxCloser {
    QStringList seen;
    QTimer timer;
    BoxCloser() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
                seen << QString::fromLatin1(box->lMessage->Caption().c_str());
                box->close();
            }
        });
        timer.start();
    }
};

// Files may grow no further than `bytes` while it lives (SIGXFSZ ignored, so a write
// past the limit fails with EFBIG as on a full disk).
struct FileSizeLimit {
    rlimit saved{};
    void (*oldHandler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
};

}  // namespace

class SaveReportTest : public FormTest {
    Q_OBJECT

  public:
    SaveReportTest() : FormTest({}) {}

  private slots:
    void init() {
        QVERIFY(EnterEmptyFolder());
        QVERIFY(state_.isValid());
        qputenv("XDG_STATE_HOME", state_.path().toLocal8Bit());
    }

    // Nothing can be written anywhere: the box says so, the tray tip says the data are
    // unsaved, the exit is refused so nothing is lost, and once room is back the exit
    // saves.
    void AFailedSaveIsToldAndTriedAgainAndTheExitWaitsForIt() {
        BoxCloser closer;
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        Tick(*form, At(2025, 3, 7, 10, 0, 0));  // the first tick's work, settings and all
        form->WaitForMonthChange();
        form->diary().DiarySlots[0] = Diary::NewEntry();
        form->diary().DiarySlots[0]->Text = "kept";
        {
            FileSizeLimit full(0);
            form->HideToTray();
            // Told once the writing failed, without being asked.
            QTRY_VERIFY(form->DataUnsaved());
            Tick(*form, At(2025, 3, 7, 10, 0, 1));
            QCOMPARE(form->TrayIcon()->toolTip(),
                     QString("Quimb95: 0 Overdue Events - data unsaved"));
            QVERIFY(form->DataUnsaved());
            form->ExitClick();
            QVERIFY(!form->Exited());
            QVERIFY(form->Second.isActive());
            QVERIFY(form->TrayIcon()->isVisible());
        }
        QCOMPARE(closer.seen.size(), 4);  // both files at the hide, both at the exit
        const QString diary = QDir::current().absoluteFilePath("DIARY.DAT");
        QVERIFY2(closer.seen[0].startsWith(
                     "Cannot save \\b" + diary +
                     "\\b: File too large. The file is left as it was.\\nYour changes could not be "
                     "saved elsewhere either (File too large); they are kept while Quimb95 "
                     "runs.\\nSaving is tried again"),
                 qPrintable(closer.seen[0]));
        QVERIFY(!QFile::exists("DIARY.DAT"));

        form->ExitClick();
        QVERIFY(form->Exited());
        QCOMPARE(closer.seen.size(), 4);
        QVERIFY(FileText("DIARY.DAT").find("000000kept\r\n") != std::string::npos);
        // Nothing was left in part: not in the data folder, not in the fallback folder.
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
                 QStringList({"DIARY.DAT", "DIARY.UID", "DiaryOld.txt", "NOTES.DAT"}));
        QCOMPARE(QDir(state_.path() + "/Quimb95").entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void AnUnreadableFileIsToldAtStartAndAtEachHide() {
        fs::create_directory("DIARY.DAT");
        BoxCloser closer;
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        QCOMPARE(closer.seen.size(), 1);
        QVERIFY2(closer.seen[0].contains("DIARY.DAT\\b: Is a directory.\\nThe file will not be "
                                         "overwritten; your changes will be saved in\\n\\b"),
                 qPrintable(closer.seen[0]));
        form->HideToTray();
        QTRY_COMPARE(closer.seen.size(), 2);
        QVERIFY2(closer.seen[1].contains("DIARY.DAT\\b could not be read (Is a directory) and is "
                                         "not overwritten.\\nYour changes were saved in\\n\\b"),
                 qPrintable(closer.seen[1]));
        QVERIFY(form->DataUnsaved());
        QVERIFY(fs::is_directory("DIARY.DAT"));
    }

    // Both files unreadable: each is told once, however often the notes are joined.
    void EachUnreadableFileIsToldOnce() {
        fs::create_directory("DIARY.DAT");
        fs::create_directory("NOTES.DAT");
        BoxCloser closer;
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        form->notes();
        QTRY_COMPARE(closer.seen.size(), 2);
        form->JoinNotes();
        QTest::qWait(100);
        QCOMPARE(closer.seen.size(), 2);
        QVERIFY(closer.seen[0].contains("DIARY.DAT"));
        QVERIFY(closer.seen[1].contains("NOTES.DAT"));
    }

    // The data folder deleted while the program runs: the box names the folder and says
    // it is gone, and the data go to the fallback folder.
    void ADataFolderThatIsGoneIsNamed() {
        BoxCloser closer;
        const QString folder = QDir::currentPath();
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        form->notes();
        QVERIFY(QDir(folder).removeRecursively());
        form->HideToTray();
        QTRY_VERIFY(form->DataUnsaved());
        QTRY_VERIFY(!closer.seen.isEmpty());
        QVERIFY2(closer.seen[0].startsWith("The data folder \\b" + folder +
                                           "\\b is gone (deleted or moved away): cannot save"),
                 qPrintable(closer.seen[0]));
        QVERIFY(!QDir(state_.path() + "/Quimb95").entryList({"DIARY.DAT.unsaved-*"}).isEmpty());
    }

    // An exit that nobody can be asked about (a signal, the session's end) shows no box
    // and ends; the data go to the side file beside the file. Last: the program stays
    // unattended from then on.
    void AnUnattendedExitEndsAndLeavesTheDataInTheSideFile() {
        BoxCloser closer;
        auto form = Make(At(2025, 3, 7, 10, 0, 0));
        Tick(*form, At(2025, 3, 7, 10, 0, 0));
        form->diary().DiarySlots[0] = Diary::NewEntry();
        form->diary().DiarySlots[0]->Text = "kept";
        fs::create_directory("DIARY.DAT");  // nothing can take its place
        form->WMQueryEndSession();
        QVERIFY(form->Exited());
        QCOMPARE(closer.seen, QStringList());
        const QStringList sides = QDir::current().entryList({"DIARY.DAT.unsaved-*"});
        QCOMPARE(sides.size(), 1);
        QVERIFY(FileText(sides[0].toLocal8Bit().constData()).find("000000kept\r\n") !=
                std::string::npos);
    }

  private:
    QTemporaryDir state_;
};

int main(int argc, char** argv) {
    return quimb::testing::RunFormTest<SaveReportTest>(argc, argv);
}

#include "save_report_test.moc"
