#include "diary/sync/diary_sync.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMetaObject>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <ctime>

#include "diary/diary.h"
#include "files/content_hash.h"
#include "text/cp1250.h"

namespace quimb {

namespace {

std::int64_t FolderMtime(const std::filesystem::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return -1;
    return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromLocal8Bit(path.c_str());
}

}  // namespace

DiarySync::DiarySync(Diary& diary, QObject* parent) : QObject(parent), diary_(diary) {
    setObjectName(QStringLiteral("DiarySync"));
    // vdirsyncer writes a file at a time: one look after the burst settles.
    settle_.setSingleShot(true);
    settle_.setInterval(300);
    connect(&settle_, &QTimer::timeout, this, &DiarySync::StartLook);
    retry_.setSingleShot(true);
    retry_.setInterval(2000);
    connect(&retry_, &QTimer::timeout, this, &DiarySync::ApplyLook);
}

DiarySync::~DiarySync() {
    WaitForLook();
    StopWatch();
}

void DiarySync::StopWatch() {
    delete watchNotifier_;
    watchNotifier_ = nullptr;
    if (watch_ >= 0)
        ::close(watch_);
    watch_ = -1;
}

void DiarySync::ReadWatch() {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(watch_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + e->len);
            if (e->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                lookAtAll_ = true;  // events were lost, or the folder itself went
            else if (e->len > 0)
                changedFiles_.emplace_back(e->name);
        }
    }
    if (!settle_.isActive())
        settle_.start();
}

std::filesystem::path DiarySync::UidFile() const {
    return diary_.DataFolder / UidFileName;
}

void DiarySync::SetFolder(const std::filesystem::path& folder) {
    if (folder == folder_)
        return;
    WaitForLook();
    looking_ = lookAgain_ = false;
    folder_ = folder;
    found_ = {};
    pending_ = false;
    toldFull_.clear();
    StopWatch();
    lookAtAll_ = true;
    changedFiles_.clear();
    if (folder_.empty())
        return;
    // vdirsyncer makes the folder at its first sync; made here, the diary can go first.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // A new name (vdirsyncer links its new files into place), a file written or moved in or
    // out, and the folder itself going.
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ >= 0 &&
        ::inotify_add_watch(watch_, folder_.c_str(),
                            IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB |
                                IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) >= 0) {
        watchNotifier_ = new QSocketNotifier(watch_, QSocketNotifier::Read, this);
        connect(watchNotifier_, &QSocketNotifier::activated, this, &DiarySync::ReadWatch);
    } else {
        StopWatch();
        emit Tell(tr("The calendar folder %1 cannot be watched: changes that other "
                     "programs make there come in when the window is restored.")
                      .arg(PathText(folder_)));
    }
    StartLook();
}

void DiarySync::DiaryLoaded(std::shared_ptr<UidReading> reading) {
    WaitForLook();
    looking_ = lookAgain_ = false;  // what it found is about the diary before
    found_ = {};
    pending_ = false;
    bool read;
    {
        std::lock_guard lock(mutex_);
        if (reading) {
            table_.TakeOver(reading->table);
            read = reading->read;
            // The table we held goes beside the window: a large one takes milliseconds
            // to free (the start's first one is empty).
            if (!reading->table.records.empty())
                freeing_ = SideThread([old = std::move(reading)]() mutable { old.reset(); });
        } else {
            read = table_.Read(UidFile());
            table_.AttachIds(diary_);
        }
        haveWritten_ = false;
    }
    if (!read)
        emit Tell(tr("%1 could not be read: the diary's entries get new UIDs, and other "
                     "calendars may show them twice until the old ones are removed there.")
                      .arg(PathText(UidFile())));
    lookAtAll_ = true;  // the entries are others now: every file is looked at again
    if (!folder_.empty())
        StartLook();
}

void DiarySync::AddSaveJob(std::vector<SaveJob>& batch, std::shared_ptr<DiaryBytesMaking> making) {
    if (batch.empty())
        return;
    std::shared_ptr<SyncSnapshot> snapshot;
    std::shared_ptr<SavedIds> ids;
    if (making) {
        snapshot = std::make_shared<SyncSnapshot>();
        snapshot->folder = folder_;
        snapshot->lengthMinutes = length_;
        snapshot->now = std::int64_t(std::time(nullptr));
        ids = std::make_shared<SavedIds>();
        // Beside the window, while the diary stands still for its bytes.
        making->Also([this, ids] {
            *ids = TakeSavedIds(diary_, table_, lastCount_);
            lastCount_ = ids->ids.size();
        });
    } else {
        snapshot = std::make_shared<SyncSnapshot>(
            TakeSyncSnapshot(diary_, table_, folder_, length_, std::int64_t(std::time(nullptr))));
    }
    auto diarySaved = std::make_shared<std::atomic<bool>>(false);
    SaveJob& diaryJob = batch.front();
    diaryJob.run = [run = std::move(diaryJob.run), diarySaved] {
        SaveOutcome outcome = run();
        diarySaved->store(outcome.Saved());
        return outcome;
    };
    const std::filesystem::path file = UidFile();
    batch.insert(batch.begin() + 1, SaveJob{file, [this, snapshot, ids, making, diarySaved, file] {
        // Never told as a data file: what goes wrong here is the sync's to tell.
        SaveOutcome outcome;
        outcome.file = file;
        // The UIDs and the vdir describe DIARY.DAT as saved, or nothing.
        if (!diarySaved->load())
            return outcome;
        const bool fits = !ids || SnapshotOfSaved(*making->Bytes(), *ids, *snapshot);
        std::lock_guard lock(mutex_);
        if (!fits) {
            // Never expected (every text is one line): UIDs tied to the wrong lines would
            // give entries each other's identities elsewhere, so nothing goes out.
            uidError_ = FileError(EINVAL, "match the entries", "the diary's lines do not match its entries");
            QMetaObject::invokeMethod(this, &DiarySync::TellAboutSave, Qt::QueuedConnection);
            return outcome;
        }
        lastWrite_ = WriteVdir(table_, *snapshot);
        const std::string bytes = table_.Write(snapshot->lines);
        ContentHash hash;
        hash.Add(bytes);
        if (!haveWritten_ || hash.Value() != writtenHash_) {
            uidError_ = ReplaceFile(file, bytes);
            haveWritten_ = !uidError_;
            writtenHash_ = hash.Value();
        }
        QMetaObject::invokeMethod(this, &DiarySync::TellAboutSave, Qt::QueuedConnection);
        return outcome;
    }});
}

void DiarySync::TellAboutSave() {
    QString text;
    {
        std::lock_guard lock(mutex_);
        if (uidError_)
            text = tr("%1 could not be written (%2): the diary is saved, but its entries "
                      "may get new UIDs at the next start.")
                       .arg(PathText(UidFile()), QString::fromStdString(uidError_.Reason()));
        else if (lastWrite_.error)
            text = tr("The calendar folder %1 could not be written (%2, %3): other "
                      "calendars do not see the diary's latest changes yet; they go at the "
                      "next save.")
                       .arg(PathText(folder_), QString::fromLocal8Bit(lastWrite_.errorFile.c_str()),
                            QString::fromStdString(lastWrite_.error.Reason()));
    }
    // The same trouble is told once, not at every save.
    if (text.toStdString() != toldError_ && !text.isEmpty())
        emit Tell(text);
    toldError_ = text.toStdString();
}

void DiarySync::Restored() {
    if (folder_.empty())
        return;
    if (pending_) {
        ApplyLook();
        return;
    }
    // The watch's changes, else a fallback: the folder changed since the last look.
    if (!changedFiles_.empty())
        StartLook();
    else if (FolderMtime(folder_) != folderStamp_ || waitingForRoom_) {
        lookAtAll_ = true;
        StartLook();
    }
}

void DiarySync::LookNow() {
    StartLook();
}

void DiarySync::StartLook() {
    if (folder_.empty())
        return;
    if (looking_ || pending_) {
        lookAgain_ = true;
        return;
    }
    looking_ = true;
    // Taken first: a change made while the folder is read is seen at the next look.
    folderStamp_ = FolderMtime(folder_);
    std::vector<std::string> files;
    const bool all = lookAtAll_;
    if (!all) {
        std::sort(changedFiles_.begin(), changedFiles_.end());
        changedFiles_.erase(std::unique(changedFiles_.begin(), changedFiles_.end()),
                            changedFiles_.end());
        files.swap(changedFiles_);
    }
    changedFiles_.clear();
    lookAtAll_ = false;
    look_ = std::thread([this, folder = folder_, all, files = std::move(files)] {
        {
            std::lock_guard lock(mutex_);
            found_ = all ? ScanVdir(table_, folder) : ScanVdirFiles(table_, folder, files);
        }
        QMetaObject::invokeMethod(this, &DiarySync::LookDone, Qt::QueuedConnection);
    });
}

void DiarySync::WaitForLook() {
    if (look_.joinable())
        look_.join();
}

void DiarySync::LookDone() {
    if (!looking_)
        return;  // a reload dropped it
    WaitForLook();
    looking_ = false;
    pending_ = true;
    ApplyLook();
    if (lookAgain_ && !pending_) {
        lookAgain_ = false;
        StartLook();
    }
}

void DiarySync::ApplyLook() {
    if (!pending_ || looking_)
        return;
    if (found_.error) {
        pending_ = false;
        lookAtAll_ = true;
        const QString text = tr("The calendar folder %1 cannot be read (%2).")
                                 .arg(PathText(folder_), QString::fromStdString(found_.error.Reason()));
        if (text.toStdString() != toldError_)
            emit Tell(text);
        toldError_ = text.toStdString();
        found_ = {};
        return;
    }
    if (found_.changes.empty()) {
        pending_ = false;
        return;
    }
    if (MayChangeDiary && !MayChangeDiary()) {
        retry_.start();  // not under the user's typing: a little later
        return;
    }
    if (WaitForSaves)
        WaitForSaves();  // a save's job works on the same entries
    ApplyResult result;
    {
        std::lock_guard lock(mutex_);
        result = ApplyFolderChanges(diary_, table_, found_.changes);
    }
    found_ = {};
    pending_ = false;
    waitingForRoom_ = !result.fullDays.empty();
    if (result.diaryChanged)
        emit DiaryChanged();
    if (!result.conflicts.empty()) {
        QString list;
        for (const std::string& c : result.conflicts) list += QStringLiteral("\n") + FromCp1250(c);
        emit Tell(tr("Changed both in the diary and in another calendar since they last met: "
                     "the diary keeps its own, and the other version is a second entry on "
                     "that day, marked \"(!)\".%1")
                      .arg(list));
    }
    QString full;
    for (const auto& [file, what] : result.fullDays)
        if (toldFull_.insert(file).second)
            full += QStringLiteral("\n") + FromCp1250(what);
    if (!full.isEmpty())
        emit Tell(tr("These events of the calendar folder wait there: their day holds %1 "
                     "entries already. They come in once there is room.%2")
                      .arg(kDayBound)
                      .arg(full));
    if (lookAgain_) {
        lookAgain_ = false;
        StartLook();
    }
}

}  // namespace quimb
