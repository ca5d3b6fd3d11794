// The main window's life with its data: loading, saving, hiding in the tray, restoring
// (with the versions other programs put in place meanwhile) and the exit.
#include "shell/quimb_form.h"

#include <QCloseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>
#include <vector>

#include "calculator/ui/calculator_page.h"
#include "controls/about_add_form.h"
#include "controls/focus_return.h"
#include "diary/sync/diary_sync.h"
#include "diary/ui/schedule_form.h"
#include "notes/ui/notes_page.h"
#include "settings/properties_form.h"
#include "settings/settings_store.h"
#include "shell/exit_signals.h"
#include "shell/quimb_application.h"
#include "shell/save_report.h"
#include "shell/user_messages.h"

namespace quimb {

void TQuimbForm::LoadAllData() {
    WaitForSaves();  // nothing reads a file while it is being written
    LoadDiaryData();
    LoadNotesData();
    calc_.CalcClear();
    if (CalcPage)
        CalcPage->StackChanged();
}

void TQuimbForm::LoadDiaryData(std::unique_ptr<Diary> read, std::shared_ptr<UidReading> uids) {
    WaitForMonthChange();
    if (!read) {
        read = diaryRead_.Take();
        uids = std::move(uidsRead_);
    }
    if (read && read->Partial()) {
        // Only what the first paint shows: the window shows it, and the whole diary is
        // read once the window is painted (JoinDiary). A part read for another day (the
        // start met midnight) is of no use.
        const TDateTime today = DateOf(clock_->Now());
        if (read->ClockNow == today && diary_.ReloadDiary(today, std::move(read))) {
            emit DiaryReloaded();
            diary_.CountOverdue(clock_->Now());
            ShowOverdue();
            return;
        }
        read = nullptr;
        uids = nullptr;
    }
    // The UIDs read beside the window belong to that diary only.
    if (!diary_.ReloadDiary(DateOf(clock_->Now()), std::move(read)))
        uids = nullptr;
    Sync->DiaryLoaded(std::move(uids));
    emit DiaryReloaded();
    diary_.CountOverdue(clock_->Now());
    ShowOverdue();
    ReportLoad(diary_.DiaryFilePath(), diary_.FileGuard);
}

void TQuimbForm::StartDiaryRead() {
    if (!diary_.Partial() || diaryReadStarted_)
        return;
    diaryReadStarted_ = true;
    uidsRead_ = std::make_shared<UidReading>();
    diaryRead_ = DiaryReadAhead(diary_.DataFolder, [uids = uidsRead_](Diary& read) { uids->ReadFor(read); });
}

void TQuimbForm::JoinDiary() {
    if (diaryBytes_) {
        diaryBytes_->Join();
        diaryBytes_.reset();
    }
    if (!diary_.Partial())
        return;
    StartDiaryRead();
    // Waits for the reading and takes the whole diary over, as the start did before.
    LoadDiaryData();
    if (syncFolderLater_) {
        const std::filesystem::path folder = std::move(*syncFolderLater_);
        syncFolderLater_.reset();
        Sync->SetFolder(folder);
    }
}

void TQuimbForm::LoadNotesData() {
    // The notes are read beside the rest and put in place once read, or sooner where
    // they are needed (JoinNotes). At the start the reading waits for the window's first
    // paint, so that it does not compete with the window and the display for the
    // processor while the window comes up.
    JoinNotes();
    if (isVisible()) {
        notes_.StartLoadingNotes();
    } else {
        notesWaiting_ = true;
        // A window never painted (hidden, elsewhere) has them read a second later anyway.
        QTimer::singleShot(1000, this, &TQuimbForm::StartWaitingNotes);
    }
}

void TQuimbForm::StartWaitingNotes() {
    if (!notesWaiting_)
        return;
    notesWaiting_ = false;
    notes_.StartLoadingNotes();
}

void TQuimbForm::JoinNotes() {
    StartWaitingNotes();
    if (!notes_.LoadingNotes())
        return;
    notes_.FinishLoadingNotes();
    ReportLoad(notes_.NotesFile(), notes_.FileGuard);
}

void TQuimbForm::ReloadShownDay() {
    const int slot = diary_.DisplayedSlot;
    if (slot < NoSlot)
        diary_.LoadDay(slot / 32 + 1, slot % 32 + 1);
    emit DayListReloaded();
}

void TQuimbForm::SyncChangedDiary() {
    JoinDiary();
    ReloadShownDay();
    diary_.CountOverdue(clock_->Now());
    ShowOverdue();
    // What came in is in DIARY.DAT at once when nobody is at the window.
    if (HiddenInTray && !exited_)
        StartSaving();
}

void TQuimbForm::StartSaving() {
    JoinDiary();  // a diary read in part is never written
    JoinNotes();
    WaitForMonthChange();  // the entries that left are not written again
    if (diary_.DisplayedSlot < NoSlot) {
        diary_.StoreDay(diary_.DisplayedSlot);
        diary_.CompactDay(diary_.DisplayedSlot);
    }
    ReloadShownDay();
    // The repaint may have made blank rows again; none of them is written.
    if (diary_.DisplayedSlot < NoSlot)
        diary_.CompactDay(diary_.DisplayedSlot);
    if (NotesPage)
        NotesPage->StoreShownPage();
    // The diary's bytes are made beside the window, which meanwhile lets nothing but
    // drawing near the diary (JoinDiary).
    std::vector<SaveJob> batch;
    auto making = std::make_shared<DiaryBytesMaking>(diary_);
    batch.push_back(diary_.SaveDiaryJob(making));
    // The UIDs and the calendar folder, once DIARY.DAT is saved, read from its bytes.
    Sync->AddSaveJob(batch, making);
    batch.push_back(notes_.SaveNotesJob());
    making->Start();
    diaryBytes_ = std::move(making);
    unsavedRollover_ = false;
    saver_.Post(std::move(batch));
}

void TQuimbForm::WaitForSaves() {
    saver_.Wait();
    TakeSaveOutcomes();
}

void TQuimbForm::TakeSaveOutcomes() {
    for (const std::vector<SaveOutcome>& batch : saver_.TakeFinished()) {
        dataUnsaved_ = dataOnlyInMemory_ = false;
        for (const SaveOutcome& outcome : batch) {
            dataUnsaved_ = dataUnsaved_ || !outcome.Saved();
            dataOnlyInMemory_ = dataOnlyInMemory_ || outcome.OnlyInMemory();
        }
        trayTipDirty_ = true;
        for (const SaveOutcome& outcome : batch) ReportSave(outcome);
    }
}

void TQuimbForm::FreeAllData() {
    JoinDiary();
    WaitForMonthChange();
    WaitForSaves();
    JoinNotes();
    diary_.FreeDiary();
    notes_.FreeNotes();
}

void TQuimbForm::HideToTray() {
    JoinDiary();  // the grids' editing ends into the whole diary
    FinishStart();  // the tray icon first: hidden without it, the window could not come back
    emit EndEditing();
    if (ScheduleForm)
        ScheduleForm->close();
    if (FindForm)
        FindForm->hide();
    if (PropertiesForm)
        PropertiesForm->CloseDialog();
    if (AboutAddForm)
        AboutAddForm->hide();
    if (!NoTray) {
        // Without a tray host (many desktops have none) a hidden window could not be
        // reached again: it goes to the task bar instead. The tray icon waits for a host.
        if (TrayHostPresent())
            hide();
        else
            showMinimized();
        HiddenInTray = true;
    }
    // Last, once nothing but drawing is left to do: the window goes at once, and a large
    // book is made, written and synced behind it.
    StartSaving();
}

void TQuimbForm::RestoreFromTray() {
    if (NoTray || exited_ || restoreReading_)
        return;
    JoinDiary();
    WaitForSaves();  // what we wrote last is known before the files are compared
    if (HiddenInTray) {
        if (TakeOtherVersions())
            return;  // the window comes with the diary, complete
        Sync->Restored();
    }
    ShowRestored();
}

void TQuimbForm::FinishRestore() {
    if (!restoreReading_)
        return;
    restoreReading_ = false;
    restoreReader_.Join();
    LoadDiaryData(std::move(restoreDiary_), std::move(restoreUids_));
    Sync->Restored();
    // Shown in a turn of its own: the take-over and the window's first paint together
    // would cost the window more than a frame. Nothing is shown before the diary is in
    // place.
    QTimer::singleShot(0, this, [this] {
        if (!exited_ && HiddenInTray && !restoreReading_)
            ShowRestored();
    });
}

void TQuimbForm::ShowRestored() {
    if (diary_.DisplayedSlot < NoSlot)
        diary_.StoreDay(diary_.DisplayedSlot);
    diary_.CountOverdue(clock_->Now());
    ShowOverdue();
    ShowDateAndTime(clock_->Now());
    ShowActive(this);
    HiddenInTray = false;
}

bool TQuimbForm::TakeOtherVersions() {
    JoinNotes();
    using OnDisk = GuardedFile::OnDisk;
    const OnDisk diary = diary_.FileGuard.Look(diary_.DiaryFilePath());
    const OnDisk notes = notes_.FileGuard.Look(notes_.NotesFile());
    // Another program's version replaces ours only where ours is in the file: a reload
    // never drops edits that are not on the disk. A file that vanished is no new version.
    const bool reloadDiary = diary == OnDisk::Changed && !diary_.FileGuard.NotInFile();
    // The notes go with a new diary (both may come from the same other machine).
    const bool reloadNotes = (notes == OnDisk::Changed || (reloadDiary && notes == OnDisk::AsLeft)) &&
                             !notes_.FileGuard.NotInFile();
    if (diary != OnDisk::AsLeft && !reloadDiary)
        ReportOtherProgram(diary_.DiaryFilePath(), diary);
    if (notes != OnDisk::AsLeft && !reloadNotes)
        ReportOtherProgram(notes_.NotesFile(), notes);
    if (reloadNotes)
        LoadNotesData();
    if (reloadDiary || reloadNotes) {
        calc_.CalcClear();
        if (CalcPage)
            CalcPage->StackChanged();
    }
    if (!reloadDiary)
        return false;
    // Parsing a large diary takes longer than a frame: a thread reads it, as at the start,
    // and the window comes back once it is in place.
    restoreReading_ = true;
    restoreDiary_ = std::make_unique<Diary>();
    restoreDiary_->DataFolder = diary_.DataFolder;
    restoreUids_ = std::make_shared<UidReading>();
    restoreUids_->table.StartIdsAt(Sync->NextId());
    restoreReader_ = SideThread([this, read = restoreDiary_.get(), uids = restoreUids_.get()] {
        read->LoadDiary();
        uids->ReadFor(*read);
        QMetaObject::invokeMethod(this, &TQuimbForm::FinishRestore, Qt::QueuedConnection);
    });
    return true;
}

bool TQuimbForm::AnyFileVanished() {
    using OnDisk = GuardedFile::OnDisk;
    JoinNotes();
    return diary_.FileGuard.Look(diary_.DiaryFilePath()) == OnDisk::Vanished ||
           notes_.FileGuard.Look(notes_.NotesFile()) == OnDisk::Vanished;
}

void TQuimbForm::ExitClick() {
    if (exited_)
        return;
    // Before anything is written or freed: the diary read in part is never written.
    JoinDiary();
    exited_ = true;
    if (restoreReading_) {
        // Still hidden: what we hold is what we last wrote, and the other version stays in
        // its file.
        restoreReading_ = false;
        restoreReader_.Join();
        restoreDiary_.reset();
        restoreUids_.reset();
    }
    Second.stop();
    idleWatching_ = false;
    watch_->Stop();
    if (tray_)
        tray_->hide();
    WaitForSaves();
    WaitForMonthChange();  // whether it changed the diary is known once it is done
    if (!HiddenInTray)
        HideToTray();
    else if (unsavedRollover_ || dataUnsaved_ || AnyFileVanished())
        StartSaving();  // a change of month, a failed save or a removed file while hidden
    WaitForSaves();     // the program ends only once everything is written
    if (dataOnlyInMemory_ && !Unattended()) {
        // Nothing could be written anywhere (the box said so): ending now would lose it.
        exited_ = false;
        Second.start(NextTickDelay());
        if (tray_)
            tray_->show();
        return;
    }
    ExitDataSaved();  // a second signal may end the program from here on
    FreeAllData();
    try {
        SettingsBatch batch;
        WritePlacement();
    } catch (const std::exception& e) {
        // Reported, but the program still ends: nothing would be left to reach it.
        ReportUnhandledError(e.what());
    }
    QCoreApplication::quit();
}

void TQuimbForm::WMQueryEndSession() {
    SetUnattended();
    AfterOpenBoxesClose(this, [this] { ExitClick(); });
}

void TQuimbForm::closeEvent(QCloseEvent* event) {
    if (exited_ || NoTray) {
        ExitClick();
        event->setAccepted(exited_);
        return;
    }
    HideToTray();
    event->ignore();
}

void TQuimbForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    // Put away in the task bar for want of a tray, and brought back from there: restored
    // as from the tray (once any restore in progress has finished).
    if (event->type() == QEvent::WindowStateChange && HiddenInTray && !isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (HiddenInTray && !isMinimized() && isVisible())
                RestoreFromTray();
        });
    QMainWindow::changeEvent(event);
}

}  // namespace quimb
