#include "diary/sync/diary_sync.h"

#include <sys/stat.h>

#include <QFileSystemWatcher>
#include <QMetaObject>
#include <ctime>

#include "diary/diary.h"
#include "text/content_hash.h"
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
    delete watcher_;
    watcher_ = nullptr;
    if (folder_.empty())
        return;
    // vdirsyncer makes the folder at its first sync; made here, the diary can go first.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    watcher_ = new QFileSystemWatcher(this);
    if (!watcher_->addPath(PathText(folder_)))
        emit Tell(tr("The calendar folder %1 cannot be watched: changes that other "
                     "programs make there come in when the window is restored.")
                      .arg(PathText(folder_)));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!settle_.isActive())
            settle_.start();
    });
    StartLook();
}

void DiarySync::DiaryLoaded() {
    WaitForLook();
    looking_ = lookAgain_ = false;  // what it found is about the diary before
    found_ = {};
    pending_ = false;
    bool read;
    {
        std::lock_guard lock(mutex_);
        read = table_.Read(UidFile());
        table_.AttachIds(diary_);
        haveWritten_ = false;
    }
    if (!read)
        emit Tell(tr("%1 could not be read: the diary's entries get new UIDs, and other "
                     "calendars may show them twice until the old ones are removed there.")
                      .arg(PathText(UidFile())));
    if (!folder_.empty())
        StartLook();
}

void DiarySync::AddSaveJob(std::vector<SaveJob>& batch) {
    if (batch.empty())
        return;
    auto snapshot = std::make_shared<const SyncSnapshot>(
        TakeSyncSnapshot(diary_, table_, folder_, length_, std::int64_t(std::time(nullptr))));
    auto diarySaved = std::make_shared<std::atomic<bool>>(false);
    SaveJob& diaryJob = batch.front();
    diaryJob.run = [run = std::move(diaryJob.run), diarySaved] {
        SaveOutcome outcome = run();
        diarySaved->store(outcome.Saved());
        return outcome;
    };
    const std::filesystem::path file = UidFile();
    batch.insert(batch.begin() + 1, SaveJob{file, [this, snapshot, diarySaved, file] {
        // Never told as a data file: what goes wrong here is the sync's to tell.
        SaveOutcome outcome;
        outcome.file = file;
        // The UIDs and the vdir describe DIARY.DAT as saved, or nothing.
        if (!diarySaved->load())
            return outcome;
        std::lock_guard lock(mutex_);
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
    if (FolderMtime(folder_) != folderStamp_ || waitingForRoom_)
        StartLook();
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
    look_ = std::thread([this, folder = folder_] {
        {
            std::lock_guard lock(mutex_);
            found_ = ScanVdir(table_, folder);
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
