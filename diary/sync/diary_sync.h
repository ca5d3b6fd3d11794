// diary/sync/: the diary kept in step with a calendar folder (vdir) both ways: the entries'
// UIDs, an entry as an iCalendar event and back, the folder read and written.
//
// The owner of the vdir's sync on the window's thread: it keeps the UID table, writes
// DIARY.UID and the vdir with every save of DIARY.DAT, and brings in what other programs
// did to the folder when it changes (a folder watch through inotify, so that nothing wakes
// while nothing changes and a change costs the files it touched; and a look at the
// folder's stamp at every restore). Reading the folder runs beside the window; the diary
// is changed on the window's thread.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "diary/sync/uid_store.h"
#include "diary/sync/vdir_sync.h"
#include "files/save_worker.h"
#include "files/side_thread.h"

class QSocketNotifier;

namespace quimb {

class Diary;
class DiaryBytesMaking;

class DiarySync : public QObject {
    Q_OBJECT
  public:
    explicit DiarySync(Diary& diary, QObject* parent = nullptr);
    ~DiarySync() override;

    // The vdir (empty: no sync) and how long a timed event lasts, from the settings.
    void SetFolder(const std::filesystem::path& folder);
    void SetLengthMinutes(int minutes) { length_ = minutes; }
    const std::filesystem::path& Folder() const { return folder_; }

    // After DIARY.DAT was read: DIARY.UID beside it gives the entries their UIDs. `read`:
    // it was read already beside the window, for the very diary now in place.
    void DiaryLoaded(std::shared_ptr<UidReading> read = nullptr);
    // For a UidReading of a diary read beside the window: its numbers start here.
    std::uint32_t NextId() const { return table_.NextId(); }
    // A save of DIARY.DAT: `batch` holds the diary's job first; the sync's job (the vdir,
    // then DIARY.UID) goes right after it and runs only when the diary's file was saved.
    // making: what makes the bytes the diary's job writes, not started yet; the UIDs'
    // numbers are taken on its thread after them, and the sync's job reads the entries
    // from the bytes beside the window. Without it they are copied here.
    void AddSaveJob(std::vector<SaveJob>& batch,
                    std::shared_ptr<DiaryBytesMaking> making = nullptr);
    // At a restore: the folder is looked at when its stamp moved since the last look (a
    // watch may have missed it) or events still wait for room.
    void Restored();
    // Reads the folder now (at the start, after a change of settings).
    void LookNow();

    // Set by the owner: waits until no save is being written (the sync's jobs run among
    // them); whether the diary may change now (not while the user types in it).
    std::function<void()> WaitForSaves;
    std::function<bool()> MayChangeDiary;
    // Waits for a look at the folder under way (tests, the program's end).
    void WaitForLook();

    UidTable& Table() { return table_; }  // only while no job and no look runs

  signals:
    // Events came in: the shown day and the counts are out of date; a hidden window saves.
    void DiaryChanged();
    // Something to tell the user, once: a plain text for standard error, one for the box.
    void Tell(const QString& text);

  private:
    void StartLook();
    void StopWatch();
    void ReadWatch();
    void LookDone();
    void ApplyLook();
    void TellAboutSave();
    std::filesystem::path UidFile() const;

    Diary& diary_;
    std::filesystem::path folder_;
    int length_ = 0;
    // The table is shared by the save's jobs, the look and the window's thread.
    std::mutex mutex_;
    UidTable table_;
    std::uint64_t writtenHash_ = 0;  // of the DIARY.UID last written
    bool haveWritten_ = false;
    std::size_t lastCount_ = 0;  // entries with text at the last save
    // What the last save's job did (under mutex_).
    VdirWriteResult lastWrite_;
    FileError uidError_;
    std::string toldError_;

    int watch_ = -1;  // inotify
    QSocketNotifier* watchNotifier_ = nullptr;
    std::vector<std::string> changedFiles_;  // told by the watch since the last look
    bool lookAtAll_ = true;  // at the start, after a lost event: every file
    QTimer settle_;  // a burst of changes is one look
    QTimer retry_;   // changes wait while the user types
    std::thread look_;
    SideThread freeing_;  // of a table taken over
    bool looking_ = false;
    bool lookAgain_ = false;
    FolderScan found_;  // of the last look, until applied
    bool pending_ = false;
    std::int64_t folderStamp_ = -1;  // the folder's mtime at the last look
    std::set<std::string> toldFull_;   // files told to wait for room
    bool waitingForRoom_ = false;
};

}  // namespace quimb
