// shell/: main() and the main window that composes the pages: the window's life with the
// data, tray and window menu, clock and alarm dispatch, key routing, help, single instance.
//
// The main window: three pages (diary, notes, calculator) above a status bar, the
// one-second timer that is the program's clock, the tray icon and its menu, and the
// life of the window between shown and hidden in the tray.
#pragma once

#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculator/calculator.h"
#include "diary/diary.h"
#include "diary/ui/alarm_form.h"
#include "files/safe_file.h"
#include "files/save_worker.h"
#include "notes/notes.h"
#include "notes/ui/find_form.h"
#include "shell/clock.h"
#include "shell/minute_watch.h"

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QTabWidget;

namespace quimb {

class DiarySync;
struct UidReading;
class HelpWindow;
class SettingsKeeper;
class TAboutAddForm;
class TCalculatorPage;
class TDayPage;
class TPropertiesForm;
class TNotesPage;
class TScheduleForm;
class WindowMenu;

// An object property: set to true, the object's events pass the diary's gate (see
// JoinDiary). Only for what draws and touches no data.
inline constexpr char kDrawingOnly[] = "quimbDrawingOnly";

class TQuimbForm : public QMainWindow, public AlarmHost, public FindHost {
    Q_OBJECT
  public:
    // arguments: the command-line parameters after the program's name. diaryRead: the
    // diary as DiaryReadAhead reads it, when the start began reading it before the window:
    // read whole, or only what the first paint shows (DiaryReadAhead::ShownPart), when the
    // rest is read beside the window once it is painted (see JoinDiary).
    explicit TQuimbForm(const QStringList& arguments, std::unique_ptr<Clock> clock = nullptr,
                        DiaryReadAhead diaryRead = {});
    ~TQuimbForm() override;

    // ---- Components ---------------------------------------------------------
    QTabWidget* PageControl = nullptr;
    // The pages; their contents are laid into each page's layout by their own folders.
    QWidget* CalendarPage = nullptr;
    QWidget* NotesTreePage = nullptr;
    QWidget* CalculatorPage = nullptr;
    // The diary's day page, the content of CalendarPage.
    TDayPage* DayPage = nullptr;
    // The calculator, the content of CalculatorPage: made after the first paint (see
    // FinishStart), or sooner when its page is shown or typed to.
    TCalculatorPage* CalcPage = nullptr;
    TCalculatorPage* MakeCalcPage();
    // The notes page, the content of NotesTreePage: made when first shown or needed.
    TNotesPage* NotesPage = nullptr;
    TNotesPage* MakeNotesPage();
    // The schedule and find windows, made when first asked for.
    TScheduleForm* MakeScheduleForm();
    TFindForm* MakeFindForm();
    // The diary's UIDs and its calendar folder (vdir), kept in step with every save.
    DiarySync* Sync = nullptr;
    // The alarm pop-ups and reminder notes; the ones still open go with the window.
    AlarmPopups* Alarms = nullptr;
    // The schedule window: a window of its own, owned here.
    TScheduleForm* ScheduleForm = nullptr;
    // The find window, for the diary and the notes: a window of its own, owned here.
    TFindForm* FindForm = nullptr;
    std::array<QLabel*, 3> StatusPanels{};  // date, time, overdue count
    QTimer Second;
    QMenu* pmMain = nullptr;
    QAction* Restore = nullptr;
    QAction* mAcknowledgeAlarm = nullptr;
    QAction* MenuReminder = nullptr;
    QAction* ShowSched = nullptr;
    QAction* MenuDiaryOld = nullptr;
    QAction* About = nullptr;
    QAction* Help = nullptr;
    QAction* Properties = nullptr;
    QAction* Exit = nullptr;
    // The same commands in the window's own menu (F10), and the alarm strips' keys.
    WindowMenu* WindowKeys = nullptr;
    // The user's settings while the program runs.
    std::unique_ptr<SettingsKeeper> Keeper;
    // The properties dialog and the about box: windows of their own, owned here, made
    // when first asked for.
    TPropertiesForm* PropertiesForm = nullptr;
    TAboutAddForm* AboutAddForm = nullptr;

    // ---- State --------------------------------------------------------------
    bool NoTray = false;
    bool HiddenInTray = false;
    // Whether there is a tray to hide into (QSystemTrayIcon::isSystemTrayAvailable; the
    // tests stand in for a tray host).
    std::function<bool()> TrayHostPresent;
    bool AlarmPending = false;
    // Today as "ddd, d mmm yyyy" in Windows-1250, for the notes page to paste.
    std::string TodayText() const;
    int TodaySlot = 0;
    // Width of the notes tree ("WinSplit"), kept until the notes page takes it.
    int NotesTreeWidth = 129;

    Diary& diary() {
        JoinDiary();
        return diary_;
    }
    Notes& notes() {
        JoinNotes();
        return notes_;
    }
    Calculator& calculator() { return calc_; }
    Clock& clock() { return *clock_; }
    // Hidden with nothing to show: the window's thread sleeps, the watch waits for the
    // next minute with work.
    bool IdleWatching() const { return idleWatching_; }
    MinuteWatch& minuteWatch() { return *watch_; }
    QSystemTrayIcon* TrayIcon() const { return tray_; }
    // The picture last drawn visible: the day page's "DANAS" button shows it.
    QIcon TodayPicture() const { return todayPicture_; }
    HelpWindow* helpWindow() const { return help_; }

    // ---- Lifecycle ----------------------------------------------------------
    // What the first paint need not wait for, done once it is painted (or at the first
    // tick, or the first hide, whichever comes first): the notes' reading, the tray icon,
    // the calculator's page, then StartFinished.
    void FinishStart();
    void LoadAllData();
    // Each file on its own: a restore reads again only what another program changed.
    // read: the diary read already (on another thread), else it is read now; uids: the
    // UIDs read for it on that thread.
    void LoadDiaryData(std::unique_ptr<Diary> read = nullptr,
                       std::shared_ptr<UidReading> uids = nullptr);
    void LoadNotesData();
    // The bytes of every file are made now and written beside the window; what became of
    // them is told when they are written (or at WaitForSaves).
    void StartSaving();
    // Waits for the saves being written and takes what became of them.
    void WaitForSaves();
    void FreeAllData();
    // Waits for the change of month's file to be written, then removes from the diary
    // what reached it and records the month handled.
    void WaitForMonthChange();
    // Waits for the notes read beside the start, if they are still being read.
    void JoinNotes();
    // The start shows the window from the part of the diary that its first paint needs
    // and reads the whole diary beside it after that paint. Until it is joined here (it
    // is then taken over and the window shows it), nothing but drawing may use the
    // diary: every event but those of drawing and layout joins it first (eventFilter),
    // and so does every other way in (the tick, saves, the exit, a restore, the sync, the
    // schedule and find windows). Joined, it costs a test of one flag.
    // The same gate holds the diary still while a save makes its bytes beside the window
    // (StartSaving); joining waits for them.
    void JoinDiary();
    bool DiaryStillReading() const { return diary_.Partial(); }
    // A save's bytes of the diary, made beside the window, not joined yet.
    bool DiaryBytesPending() const { return diaryBytes_ != nullptr; }
    bool NotesStillLoading() const { return notesWaiting_ || notes_.LoadingNotes(); }
    void HideToTray();
    // When another program replaced DIARY.DAT meanwhile, the new one is read beside the
    // window, which comes back once it is in place (see Restoring).
    void RestoreFromTray();
    // A restore that waits for the diary it reads.
    bool Restoring() const { return restoreReading_; }
    // Such a restore done now, waiting for the reading.
    void FinishRestore();
    void AcknowledgeAlarm() override;
    // Brings the window back on that day with the entry's row selected (alarm pop-ups,
    // the schedule window).
    // The entry is found by its key where the day still holds it, else row serves.
    void GotoEvent(int row, TDateTime date, const EntryKey& entry = {}) override;
    AlarmClock AlarmClockNow() const override;
    // The title bar of the shown window, which the alarm strips keep clear of.
    QRect KeepClear() const override;

    // ---- FindHost: the find window moves the pages ----------------------------
    FindPage ActiveFindPage() const override;
    TDateTime PrepareDiarySearch() override;
    void ShowDiaryHit(const DiaryHit& hit) override;
    void FocusDayGrid() override;
    void PrepareNotesSearch() override;
    void ShowNotesHit(Category& node, bool byName) override;
    void NotesFocus() override;
    void ExitClick();
    bool Exited() const { return exited_; }
    // The last save left some data out of their files (in a side file or in memory).
    bool DataUnsaved() const { return dataUnsaved_; }

    // ---- Timer, tray and keys ------------------------------------------------
    void SecondTimer();
    // Milliseconds from the clock's present to the next wake-up of `Second`: just past the
    // next whole second while the tray icon blinks, else past the next multiple of
    // kIdleTickSeconds (which divides a minute, so every minute's start is met).
    int NextTickDelay() const;
    static constexpr int kIdleTickSeconds = 60;
    void UpdateTrayIcon(bool visible);
    // The program's icon, the tray's page with today's day, for every window.
    void UpdateWindowIcon();
    void ShowOverdue();
    // Status panels 0 and 1 for the moment given.
    void ShowDateAndTime(TDateTime now);
    void ShowAlarm(const std::string& text, int row, const EntryKey& entry = {});
    void ShowPageHelp();
    void ShowHelp(int context);
    void NextPage(int step);

    // ---- Tray menu handlers ---------------------------------------------------
    void RestoreClick() { RestoreFromTray(); }
    void mAcknowledgeAlarmClick() { AcknowledgeAlarm(); }
    void MenuReminderClick();
    void ScheduleButtonClick();
    void MenuDiaryOldClick();
    void AboutClick();
    void HelpClick() { ShowHelp(1); }
    void PropertiesClick();

    // Handlers of the outside world: a second start, the tray icon, the session's end.
    void WMRestoreRequest() { RestoreFromTray(); }
    // The session ends: an exit with nobody left to answer a box.
    void WMQueryEndSession();

  signals:
    // The shown day's list was taken again from its slot (after a save or the change of
    // month): the day page repaints.
    void DayListReloaded();
    // The diary was loaded: the day page selects today in the calendar and shows it.
    void DiaryReloaded();
    // Before the data are written: the grids end in-place editing, keeping the text.
    void EndEditing();
    // The day page's "DANAS" button takes the picture.
    void TodayPictureChanged(const QIcon& picture);
    // The minute's work found a new day: what marks today on the day page moves on.
    void TodayChanged();
    // The start's work after the first paint is done (see FinishStart).
    void StartFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The timer's handler: the tick, then the next wake-up, even when the tick throws.
    void SecondTimeout();
    // After a tick: `Second` for the next one, or, hidden with nothing to show or blink,
    // the minute watch until the next minute with work.
    void ScheduleNextTick();
    // The minute watch's minute came, or a window is shown while it watches: ticks go on.
    void WakeFromIdleWatch();
    void FormCreate(const QStringList& arguments);
    void FormActivate();
    bool FormKeyDown(QKeyEvent* event);
    bool FormKeyPress(QKeyEvent* event);
    void BuildPages();
    void BuildStatusBar();
    void BuildTrayMenu();
    // Every window registers here what it takes from the properties dialog.
    void RegisterSettings();
    void CreateTray();
    void ReadPlacement();
    void WritePlacement();
    void KeepOnScreen();
    void ReloadShownDay();
    // Events from the calendar folder changed the diary.
    void SyncChangedDiary();
    // At a restore: the versions other programs put in place while the window was hidden
    // are read, unless ours are not in the files yet; a removed file is written back.
    // True when a diary is being read for the restore (FinishRestore shows the window).
    bool TakeOtherVersions();
    // Shows the window restored, with the overdue count and the time brought up to date.
    void ShowRestored();
    std::unique_ptr<Diary> restoreDiary_;  // the thread's until it is joined
    std::shared_ptr<UidReading> restoreUids_;  // the same
    SideThread restoreReader_;
    bool restoreReading_ = false;
    bool AnyFileVanished();
    void RememberFocus(QWidget* now);
    // The outcomes of the saves written since the last call: flags, the tray's tip, boxes.
    void TakeSaveOutcomes();

    Diary diary_;
    DiaryReadAhead diaryRead_;   // taken by the first load, and by JoinDiary
    std::shared_ptr<UidReading> uidsRead_;  // the UIDs read with the whole diary
    // Once the first paint is done: the whole diary's reading starts beside the window.
    void StartDiaryRead();
    bool diaryReadStarted_ = false;
    // Whether an event may pass while the diary is still partial or its bytes are being
    // made: drawing and layout, and objects with the property kDrawingOnly set.
    bool LeavesDiaryAlone(QObject* watched, QEvent* event) const;
    // The calendar folder waits for the whole diary: it is compared with its entries.
    std::optional<std::filesystem::path> syncFolderLater_;
    // The work of a first paint (StartDiaryRead, the notes, FinishStart) comes after it as
    // an event of this type, which the diary's gate lets pass.
    static QEvent::Type AfterPaintEvent();
    bool afterPaintPosted_ = false;
    bool notesWaiting_ = false;  // the notes' reading waits for the first paint
    bool startFinished_ = false;
    void StartWaitingNotes();
    Notes notes_;
    // After the data it writes: it goes first, writing whatever is still queued.
    SaveWorker saver_;
    // The diary's bytes being made for the last save; after the saver, so that a making
    // under way ends first, while the diary is still there.
    std::shared_ptr<DiaryBytesMaking> diaryBytes_;
    Calculator calc_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<MinuteWatch> watch_;
    bool idleWatching_ = false;
    // ClockHour, ClockMinute and ClockNow of the diary hold the last tick's minute, which
    // while the watch sleeps may be long ago.
    bool clockStale_ = true;
    std::int64_t lastMinuteKey_ = -1;  // of the last minute whose work was done
    QSystemTrayIcon* tray_ = nullptr;
    QIcon todayPicture_;
    int trayPictureKey_ = -1;  // day shown in the tray, 0 for the empty picture
    QString trayTip_;
    bool trayTipDirty_ = true;
    bool exited_ = false;
    bool soundPlaying_ = false;
    // A change of month altered the diary since the data were last written.
    bool unsavedRollover_ = false;
    std::uint16_t monthRolled_ = 99;  // the month the last change of month was done for
    // The change of month's DiaryOld.txt, written and synced beside the window.
    void StartMonthChange();
    std::unique_ptr<MonthLeaving> monthLeaving_;
    SideThread monthWriter_;
    bool dataUnsaved_ = false;
    bool dataOnlyInMemory_ = false;
    std::array<QPointer<QWidget>, 3> pageFocus_;
    HelpWindow* help_ = nullptr;
};

}  // namespace quimb
