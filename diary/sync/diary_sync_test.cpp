// The sync's owner with a real folder, a real save worker and Qt's folder watch.
#include "diary/sync/diary_sync.h"

#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "diary/diary.h"
#include "files/save_buffer.h"
#include "files/save_worker.h"

namespace fs = std::filesystem;
using namespace quimb;

class DiarySyncTest : public QObject {
    Q_OBJECT
  private:
    fs::path folder_;
    fs::path Vdir() const { return folder_ / "calendar"; }
    int IcsFiles() const {
        int n = 0;
        for (const auto& f : fs::directory_iterator(Vdir())) n += f.path().extension() == ".ics";
        return n;
    }

  private slots:
    void init() {
        std::string t = (fs::temp_directory_path() / "diary_sync_test.XXXXXX").string();
        folder_ = ::mkdtemp(t.data());
    }
    void cleanup() { fs::remove_all(folder_); }

    // A save writes DIARY.DAT, then the vdir and DIARY.UID; a file another program puts in
    // the watched folder comes into the diary without anyone asking.
    void SavesWriteTheFolderAndItsChangesComeIn() {
        Diary diary;
        diary.DataFolder = folder_;
        diary.ReloadDiary(EncodeDate(2025, 3, 10));
        diary.DiarySlots[SlotIndex(3, 12)] = Diary::NewEntry();
        diary.DiarySlots[SlotIndex(3, 12)]->Text = "Dentist";
        diary.DiarySlots[SlotIndex(3, 12)]->Time = 930;
        SaveWorker saver;
        DiarySync sync(diary);
        sync.WaitForSaves = [&saver] { saver.Wait(); };
        QSignalSpy changed(&sync, &DiarySync::DiaryChanged);
        QSignalSpy told(&sync, &DiarySync::Tell);
        sync.DiaryLoaded();
        sync.SetFolder(Vdir());
        QVERIFY(fs::is_directory(Vdir()));

        // As the window saves: the bytes of DIARY.DAT and the UIDs' numbers are made on a
        // thread, and the sync reads the entries from those bytes.
        std::vector<SaveJob> batch;
        auto making = std::make_shared<DiaryBytesMaking>(diary);
        batch.push_back(diary.SaveDiaryJob(making));
        sync.AddSaveJob(batch, making);
        QCOMPARE(batch.size(), std::size_t(2));
        making->Start();
        saver.Post(std::move(batch));
        saver.Wait();
        QCOMPARE(IcsFiles(), 1);
        QVERIFY(fs::exists(folder_ / DiaryFileName));
        // The next start ties the entry to the UID its event went out with.
        {
            Diary again;
            again.DataFolder = folder_;
            again.LoadDiary();
            UidReading read;
            read.ReadFor(again);
            QVERIFY(read.read);
            const TEvents* e = again.DiarySlots[SlotIndex(3, 12)].get();
            QVERIFY(e && e->Id != 0);
            QCOMPARE(read.table.RecordOf(e->Id).uid,
                     sync.Table().RecordOf(diary.DiarySlots[SlotIndex(3, 12)]->Id).uid);
            QVERIFY(!read.table.RecordOf(e->Id).file.empty());
        }

        {
            std::ofstream(Vdir() / ".tmp") << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//P//EN\r\n"
                                              "BEGIN:VEVENT\r\nUID:p1\r\nDTSTAMP:20250301T000000Z\r\n"
                                              "DTSTART:20250314T080000\r\nSUMMARY:From the phone\r\n"
                                              "END:VEVENT\r\nEND:VCALENDAR\r\n";
            fs::rename(Vdir() / ".tmp", Vdir() / "p1.ics");
        }
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        const TEvents* e = diary.DiarySlots[SlotIndex(3, 14)].get();
        QVERIFY(e);
        QCOMPARE(std::string(e->Text), std::string("From the phone"));
        QCOMPARE(int(e->Time), 800);
        // A file linked into place (as vdirsyncer puts new ones) comes in too.
        {
            std::ofstream(folder_ / "p2.tmp") << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//P//EN\r\n"
                                                 "BEGIN:VEVENT\r\nUID:p2\r\nDTSTAMP:20250301T000000Z\r\n"
                                                 "DTSTART;VALUE=DATE:20250315\r\nSUMMARY:Linked\r\n"
                                                 "END:VEVENT\r\nEND:VCALENDAR\r\n";
            fs::create_hard_link(folder_ / "p2.tmp", Vdir() / "p2.ics");
        }
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 5000);
        QVERIFY(diary.DiarySlots[SlotIndex(3, 15)]);
        QCOMPARE(told.count(), 0);
    }

    // A diary whose save failed gets no vdir and no DIARY.UID: they would describe what
    // is not in DIARY.DAT.
    void NothingGoesOutWhenTheDiaryWasNotSaved() {
        Diary diary;
        diary.DataFolder = folder_ / "gone";
        diary.ReloadDiary(EncodeDate(2025, 3, 10));
        diary.DiarySlots[0] = Diary::NewEntry();
        diary.DiarySlots[0]->Text = "Kept in memory";
        diary.FileGuard.FallbackFolder.clear();
        SaveWorker saver;
        DiarySync sync(diary);
        sync.DiaryLoaded();
        sync.SetFolder(Vdir());
        std::vector<SaveJob> batch;
        batch.push_back(diary.SaveDiaryJob());
        sync.AddSaveJob(batch);
        saver.Post(std::move(batch));
        saver.Wait();
        QCOMPARE(IcsFiles(), 0);
        QVERIFY(!fs::exists(diary.DataFolder / UidFileName));
    }
};

QTEST_GUILESS_MAIN(DiarySyncTest)
#include "diary_sync_test.moc"
