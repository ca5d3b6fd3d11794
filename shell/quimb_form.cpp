#include "shell/quimb_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "calculator/ui/calculator_grid.h"
#include "calculator/ui/calculator_page.h"
#include "controls/about_add_form.h"
#include "controls/message_box.h"
#include "controls/simple_calendar.h"
#include "controls/tray_picture.h"
#include "diary/sync/diary_sync.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "diary/ui/old_entries_file.h"
#include "diary/ui/schedule_form.h"
#include "notes/ui/notes_page.h"
#include "settings/properties_form.h"
#include "settings/settings_keeper.h"
#include "settings/settings_store.h"
#include "shell/desktop_start.h"
#include "shell/exit_signals.h"
#include "shell/help_window.h"
#include "shell/quimb_application.h"
#include "shell/save_report.h"
#include "shell/user_messages.h"
#include "shell/window_menu.h"
#include "text/cp1250.h"
#include "text/date_locale.h"

namespace quimb {

namespace {

// Where the change of month records the month it handled.
class SettingsMonth : public MonthSetting {
  public:
    void WriteMonth(int month) override {
        SettingsBatch batch;
        WriteSettingInteger("Month", month);
    }
};

QWidget* NewPage(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

// The design bounds of the main window.
constexpr int kDesignLeft = 1, kDesignTop = 3, kDesignWidth = 449, kDesignHeight = 333;
constexpr int kDesignTreeWidth = 129;

}  // namespace

TQuimbForm::TQuimbForm(const QStringList& arguments, std::unique_ptr<Clock> clock,
                       DiaryReadAhead diaryRead, std::shared_ptr<UidReading> uidsRead)
    : diaryRead_(std::move(diaryRead)),
      uidsRead_(std::move(uidsRead)),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()) {
    TrayHostPresent = &QSystemTrayIcon::isSystemTrayAvailable;
    setObjectName(QStringLiteral("QuimbForm"));
    setWindowTitle(QStringLiteral("Quimb95"));
    move(kDesignLeft, kDesignTop);
    resize(kDesignWidth, kDesignHeight);
    BuildPages();
    BuildStatusBar();
    BuildTrayMenu();
    Alarms = new AlarmPopups(*this, this);
    WindowKeys = new WindowMenu(*this);
    DayPage->SetScheduleHandler([this] { MakeScheduleForm()->FillSchedule(); });
    DayPage->SetFindHandler([this] { MakeFindForm()->ShowFindWindow(); });
    // One shot at a time, re-armed after each tick: see NextTickDelay.
    Second.setSingleShot(true);
    Second.setInterval(1000);
    Second.setTimerType(Qt::PreciseTimer);
    connect(&Second, &QTimer::timeout, this, &TQuimbForm::SecondTimeout);
    watch_ = std::make_unique<MinuteWatch>(*clock_, [this] {
        QMetaObject::invokeMethod(this, &TQuimbForm::WakeFromIdleWatch, Qt::QueuedConnection);
    });
    // Both come from other threads: the window's thread takes them in its own turn.
    saver_.Finished = [this] {
        QMetaObject::invokeMethod(this, &TQuimbForm::TakeSaveOutcomes, Qt::QueuedConnection);
    };
    Sync = new DiarySync(diary_, this);
    Sync->WaitForSaves = [this] { WaitForSaves(); };
    Sync->MayChangeDiary = [this] { return !DayPage->CalendarGrid->EditorOpen(); };
    connect(Sync, &DiarySync::DiaryChanged, this, &TQuimbForm::SyncChangedDiary);
    connect(Sync, &DiarySync::Tell, this, [](const QString& text) {
        // One message, its lines as the box's line breaks.
        std::string box;
        for (const char c : ToCp1250(text)) box += c == '\n' ? std::string("\\n") : std::string(1, c);
        std::fprintf(stderr, "quimb95: %s\n", PlainMessageText(box).c_str());
        std::fflush(stderr);
        if (!Unattended())
            ShowInformation(box);
    });
    notes_.NotesRead = [this] {
        QMetaObject::invokeMethod(this, &TQuimbForm::JoinNotes, Qt::QueuedConnection);
    };
    // The window sees every key before its controls.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { RememberFocus(now); });
    FormCreate(arguments);
    Keeper = std::make_unique<SettingsKeeper>(this);
    RegisterSettings();
    Keeper->Load();
    Keeper->ApplyAll();
    // The properties dialog and the About box are made when first asked for: few starts
    // ever show them.
}

TQuimbForm::~TQuimbForm() {
    watch_.reset();  // its thread calls into this window
    monthWriter_.Join();
    restoreReader_.Join();
    saver_.Wait();
    delete Sync;  // its jobs are done; it works on diary_, which goes before the children
    Sync = nullptr;
    delete ScheduleForm;
    delete FindForm;
    delete AboutAddForm;
    delete PropertiesForm;
    qApp->removeEventFilter(this);
    // The pages' widgets go after this body, moving the focus as they go: no focus change
    // may reach RememberFocus of a window already half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete NotesPage;  // it works on notes_, which goes before the window's children
    diary_.FreeDiary();
}

void TQuimbForm::BuildPages() {
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    CalendarPage = NewPage(PageControl, "CalendarPage");
    NotesTreePage = NewPage(PageControl, "NotesTreePage");
    CalculatorPage = NewPage(PageControl, "CalculatorPage");
    PageControl->addTab(CalendarPage, tr("KALENDAR"));
    PageControl->addTab(NotesTreePage, tr("NOTAR / BAZE"));
    PageControl->addTab(CalculatorPage, tr("DIGITRON"));
    setCentralWidget(PageControl);
    DayPage = new TDayPage(diary_, CalendarPage);
    CalendarPage->layout()->addWidget(DayPage);
    DayPage->Clock = [this] { return clock_->Now(); };
    DayPage->SetHelpHandler([this] { ShowPageHelp(); });
    connect(DayPage, &TDayPage::OverdueCounted, this, &TQuimbForm::ShowOverdue);
    connect(this, &TQuimbForm::DiaryReloaded, DayPage, &TDayPage::SelectToday);
    connect(this, &TQuimbForm::DayListReloaded, DayPage, &TDayPage::ShownDayReloaded);
    connect(this, &TQuimbForm::EndEditing, DayPage, &TDayPage::EndEditing);
    connect(this, &TQuimbForm::TodayPictureChanged, DayPage, &TDayPage::SetTodayPicture);
    connect(this, &TQuimbForm::TodayChanged, DayPage, &TDayPage::TodayChanged);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl->widget(index) == NotesTreePage) {
            JoinNotes();
            if (!NotesPage)
                MakeNotesPage()->setFocus(Qt::TabFocusReason);
        }
        if (PageControl->widget(index) == CalculatorPage && !CalcPage)
            MakeCalcPage()->CalculatorGrid->setFocus(Qt::TabFocusReason);
        // Back to the control that had the focus when the page was left.
        if (index >= 0 && index < int(pageFocus_.size()) && pageFocus_[std::size_t(index)])
            pageFocus_[std::size_t(index)]->setFocus(Qt::TabFocusReason);
    });
}

// The notes page is made when first shown or needed: most starts never open it, and its
// tools, tree and table cost a start more than the rest of the window's pages.
TNotesPage* TQuimbForm::MakeNotesPage() {
    if (NotesPage)
        return NotesPage;
    NotesPage = new TNotesPage(notes_, NotesTreePage);
    NotesTreePage->layout()->addWidget(NotesPage);
    NotesPage->SetHelpHandler([this] { ShowPageHelp(); });
    NotesPage->SetFindHandler([this] { MakeFindForm()->ShowFindWindow(); });
    NotesPage->TodayText = [this] { return TodayText(); };
    connect(this, &TQuimbForm::EndEditing, NotesPage, &TNotesPage::EndEditing);
    NotesPage->SetTreeWidth(NotesTreeWidth);
    Keeper->Follow(NotesPage, [this](const UserSettings& s) { NotesPage->ApplySettings(s); });
    // The modem port is read from the settings at each dial.
    NotesPage->EnableContacts([this]() -> const UserSettings& { return Keeper->Settings(); });
    NotesPage->show();
    return NotesPage;
}

// The calculator's page is made once the window is first painted (or sooner, when shown
// or typed to before): its start state (decimal mode, the last row selected) comes with
// it, and nothing reaches the calculator before.
TCalculatorPage* TQuimbForm::MakeCalcPage() {
    if (CalcPage)
        return CalcPage;
    CalcPage = new TCalculatorPage(calc_, CalculatorPage);
    CalculatorPage->layout()->addWidget(CalcPage);
    CalcPage->SetHelpHandler([this] { ShowPageHelp(); });
    Keeper->Follow(CalcPage, [this](const UserSettings& s) { CalcPage->ApplySettings(s); });
    CalcPage->show();
    return CalcPage;
}

// The schedule and find windows are made when first asked for, with the settings as
// they stand then.
TScheduleForm* TQuimbForm::MakeScheduleForm() {
    if (ScheduleForm)
        return ScheduleForm;
    ScheduleForm = new TScheduleForm(diary_, *this);
    ScheduleForm->Clock = [this] { return clock_->Now(); };
    ScheduleForm->SetRefreshHandler([this] { ScheduleButtonClick(); });
    ScheduleForm->OnHelp = [this] { ShowHelp(9); };
    Keeper->Follow(ScheduleForm, [this](const UserSettings& s) { ScheduleForm->ApplySettings(s); });
    Keeper->AddOnTopWindow(ScheduleForm);
    return ScheduleForm;
}

TFindForm* TQuimbForm::MakeFindForm() {
    if (FindForm)
        return FindForm;
    FindForm = new TFindForm(diary_, notes_, *this, nullptr);
    FindForm->OnHelp = [this] { ShowHelp(10); };
    Keeper->Follow(FindForm, [this](const UserSettings& s) { FindForm->ApplySettings(s); });
    Keeper->AddOnTopWindow(FindForm);
    return FindForm;
}

void TQuimbForm::BuildStatusBar() {
    const int widths[] = {94, 40, 50};
    const char* names[] = {"StatusDate", "StatusTime", "StatusOverdue"};
    for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString::fromLatin1(names[i]));
        // At least the design width; wider when the user's font needs it for the text.
        panel->setMinimumWidth(widths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(panel);
        StatusPanels[i] = panel;
    }
}

void TQuimbForm::BuildTrayMenu() {
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    const auto item = [this](const char* name, const QString& caption, auto handler) {
        QAction* action = pmMain->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Restore = item("Restore", tr("PRIKAZI &QUIMB"), &TQuimbForm::RestoreClick);
    pmMain->setDefaultAction(Restore);
    pmMain->addSeparator();
    mAcknowledgeAlarm =
        item("mAcknowledgeAlarm", tr("POTVRDI &ALARM"), &TQuimbForm::mAcknowledgeAlarmClick);
    mAcknowledgeAlarm->setEnabled(false);
    MenuReminder =
        item("MenuReminder", tr("STAVI &PORUKU NA DESKTOP"), &TQuimbForm::MenuReminderClick);
    pmMain->addSeparator();
    ShowSched = item("ShowSched", tr("PRIKAŽI POD&SETNIK"), &TQuimbForm::ScheduleButtonClick);
    MenuDiaryOld =
        item("MenuDiaryOld", tr("PRIKAŽI PRO&TEKLE ALARME"), &TQuimbForm::MenuDiaryOldClick);
    About = item("About", tr("&I N F O"), &TQuimbForm::AboutClick);
    Help = item("Help", tr("P&OMOC"), &TQuimbForm::HelpClick);
    pmMain->addSeparator();
    Properties = item("Properties", tr("PO&DESAVANJA"), &TQuimbForm::PropertiesClick);
    pmMain->addSeparator();
    Exit = item("Exit", tr("I&ZLAZ"), &TQuimbForm::ExitClick);
}

void TQuimbForm::RegisterSettings() {
    SettingsTargets& targets = Keeper->Targets();
    targets.Add(DayPage, [this](const UserSettings& s) {
        DayPage->Calendar->SetCalColor(s.colourCalendar);
        DayPage->SetGridFont(SettingsFont(s));
    });
    targets.Add(Alarms, [this](const UserSettings& s) { Alarms->ApplySettings(s); });
    targets.Add(Sync, [this](const UserSettings& s) {
        Sync->SetLengthMinutes(s.eventLength);
        Sync->SetFolder(QFile::encodeName(FromCp1250(s.syncFolder)).toStdString());
    });
}

void TQuimbForm::FormCreate(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument.toUpper() == QStringLiteral("-NOTRAY"))
            NoTray = true;
        else if (argument == QLatin1String(kDataFolderOption)) {
            // Taken before the window: the program works in its data folder already.
        } else
            //: %1 is the parameter as given; \\b and \\i switch bold and italic on for it.
            ShowErrorMessage(ToCp1250(tr("Invalid Parameter: \\b\\i%1").arg(argument)));
    }
    PageControl->setCurrentWidget(CalendarPage);
    diary_.FileGuard.FallbackFolder = notes_.FileGuard.FallbackFolder = StateFolder();
    LoadAllData();
    UpdateWindowIcon();
    AlarmPending = false;
    Second.start();
    {
        SettingsBatch batch;
        // The month the diary was last cleared for; the day page keeps the month of today
        // meanwhile, so its grid stays shown should the window hide before the first tick.
        monthRolled_ = std::uint16_t(ReadSettingInteger("Month", 99));
        ReadPlacement();
    }
    // The date and time are shown from the start; the rest of the minute's work (alarms,
    // the change of month and their files) waits for the first tick, off the start-up path.
    ShowDateAndTime(clock_->Now());
}

static constexpr QStringView kTodayPattern = u"ddd, d MMM yyyy";

void TQuimbForm::ShowDateAndTime(TDateTime now) {
    const QDateTime moment = ToQDateTime(now);
    StatusPanels[0]->setText(DateText(moment.date(), kTodayPattern));
    StatusPanels[1]->setText(DateText(moment.time(), u"hh:mm"));
}

std::string TQuimbForm::TodayText() const {
    // Pasted into a page: names the file can hold.
    const QDate today = ToQDateTime(clock_->Now()).date();
    return ToCp1250(DateText(today, kTodayPattern, DateTextUse::DataFile));
}

void TQuimbForm::ReadPlacement() {
    const int left = ReadSettingInteger("WinLeft", x());
    move(left, y());
    const int top = ReadSettingInteger("WinTop", y());
    move(x(), top);
    const int width = ReadSettingInteger("WinWidth", this->width());
    resize(width, height());
    const int height = ReadSettingInteger("WinHeight", this->height());
    resize(this->width(), height);
    KeepOnScreen();
    NotesTreeWidth = ReadSettingInteger("WinSplit", kDesignTreeWidth);
    if (NotesPage)
        NotesPage->SetTreeWidth(NotesTreeWidth);
}

void TQuimbForm::KeepOnScreen() {
    // A place saved on a screen that is gone now (another monitor, another resolution)
    // would put the window where nobody can see or reach it: it comes onto the main
    // screen, as much of it as fits.
    const QRect frame(pos(), size());
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(frame);
        if (seen.width() >= std::min(64, frame.width()) && seen.height() >= std::min(32, frame.height()))
            return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    resize(std::min(width(), free.width()), std::min(height(), free.height()));
    move(std::clamp(x(), free.left(), free.right() + 1 - width()),
         std::clamp(y(), free.top(), free.bottom() + 1 - height()));
}

void TQuimbForm::WritePlacement() {
    WriteSettingInteger("WinLeft", x());
    WriteSettingInteger("WinTop", y());
    WriteSettingInteger("WinWidth", width());
    WriteSettingInteger("WinHeight", height());
    if (NotesPage)
        NotesTreeWidth = NotesPage->TreeWidth();
    WriteSettingInteger("WinSplit", NotesTreeWidth);
    if (ScheduleForm)
        ScheduleForm->WritePlacement();
}

void TQuimbForm::CreateTray() {
    tray_ = new QSystemTrayIcon(this);
    tray_->setObjectName(QStringLiteral("TrayIcon"));
    tray_->setContextMenu(pmMain);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            RestoreClick();
    });
    UpdateTrayIcon(true);
    tray_->show();
}

// ---- Data -----------------------------------------------------------------------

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
    // The UIDs read beside the window belong to that diary only.
    if (!diary_.ReloadDiary(DateOf(clock_->Now()), std::move(read)))
        uids = nullptr;
    Sync->DiaryLoaded(std::move(uids));
    emit DiaryReloaded();
    diary_.CountOverdue(clock_->Now());
    ShowOverdue();
    ReportLoad(diary_.DiaryFilePath(), diary_.FileGuard);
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

void TQuimbForm::FinishStart() {
    if (startFinished_)
        return;
    startFinished_ = true;
    StartWaitingNotes();
    if (exited_)
        return;  // an exit during the start needs none of the rest
    if (!NoTray)
        CreateTray();
    MakeCalcPage();
    emit StartFinished();
}

bool TQuimbForm::event(QEvent* event) {
    if (event->type() == QEvent::Paint && notesWaiting_)
        QMetaObject::invokeMethod(this, &TQuimbForm::StartWaitingNotes, Qt::QueuedConnection);
    if (event->type() == QEvent::Paint && !startFinished_)
        QMetaObject::invokeMethod(this, &TQuimbForm::FinishStart, Qt::QueuedConnection);
    return QMainWindow::event(event);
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
    ReloadShownDay();
    diary_.CountOverdue(clock_->Now());
    ShowOverdue();
    // What came in is in DIARY.DAT at once when nobody is at the window.
    if (HiddenInTray && !exited_)
        StartSaving();
}

void TQuimbForm::StartSaving() {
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
    std::vector<SaveJob> batch;
    batch.push_back(diary_.SaveDiaryJob());
    Sync->AddSaveJob(batch);  // the UIDs and the calendar folder, once DIARY.DAT is saved
    if (NotesPage)
        NotesPage->StoreShownPage();
    batch.push_back(notes_.SaveNotesJob());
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
    WaitForMonthChange();
    WaitForSaves();
    JoinNotes();
    diary_.FreeDiary();
    notes_.FreeNotes();
}

// ---- Shown and hidden ---------------------------------------------------------------

void TQuimbForm::HideToTray() {
    FinishStart();  // the tray icon first: hidden without it, the window could not come back
    emit EndEditing();
    // The window goes at once; a large book is written and synced behind it.
    StartSaving();
    if (ScheduleForm)
        ScheduleForm->close();
    if (FindForm)
        FindForm->hide();
    if (PropertiesForm)
        PropertiesForm->CloseDialog();
    if (AboutAddForm)
        AboutAddForm->hide();
    if (NoTray)
        return;
    // Without a tray host (many desktops have none) a hidden window could not be reached
    // again: it goes to the task bar instead. The tray icon waits for a host to appear.
    if (TrayHostPresent())
        hide();
    else
        showMinimized();
    HiddenInTray = true;
}

void TQuimbForm::RestoreFromTray() {
    if (NoTray || exited_ || restoreReading_)
        return;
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
    if (!exited_)
        ShowRestored();
}

void TQuimbForm::ShowRestored() {
    if (diary_.DisplayedSlot < NoSlot)
        diary_.StoreDay(diary_.DisplayedSlot);
    diary_.CountOverdue(clock_->Now());
    ShowOverdue();
    ShowDateAndTime(clock_->Now());
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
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

void TQuimbForm::AcknowledgeAlarm() {
    AlarmPending = false;
    mAcknowledgeAlarm->setEnabled(false);
}

void TQuimbForm::GotoEvent(int row, TDateTime date, const EntryKey& entry) {
    RestoreFromTray();
    FinishRestore();  // the entry is looked for in the diary that will be shown
    // The page first: the grid can take the focus only once it is on the shown page.
    PageControl->setCurrentWidget(CalendarPage);
    DayPage->ShowEvent(row, date, entry);
    // Without a tray there is nothing to restore, but the entry's window still comes
    // forward with the keyboard, from the schedule window as from a pop-up.
    if (NoTray && !exited_) {
        raise();
        activateWindow();
    }
}

AlarmClock TQuimbForm::AlarmClockNow() const {
    if (clockStale_) {
        const TDateTime now = clock_->Now();
        const TimeParts time = DecodeTime(now);
        return {std::uint16_t(time.hour), std::uint16_t(time.minute), now};
    }
    return {diary_.ClockHour, diary_.ClockMinute, diary_.ClockNow};
}

QRect TQuimbForm::KeepClear() const {
    if (!isVisible() || isMinimized())
        return {};
    const QRect frame = frameGeometry();
    return {frame.topLeft(), QPoint(frame.right(), std::max(frame.top(), geometry().top() - 1))};
}

void TQuimbForm::ExitClick() {
    if (exited_)
        return;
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

void TQuimbForm::FormActivate() {
    // The find window is put above the others here, and the page buttons take their
    // pictures, once those windows and pages are part of the program.
}

// ---- The clock ------------------------------------------------------------------------

// Nothing the clock drives changes between whole seconds, and without a blinking icon
// nothing changes between minutes but the minute's work itself. An idle program in the tray
// should cost nothing, and every wake-up costs a few hundred microseconds, so the timer
// sleeps to the next whole second only while an alarm waits, and otherwise to the turn of
// the next minute, where the minute's work runs.
static_assert(60 % TQuimbForm::kIdleTickSeconds == 0, "every minute's start must be a wake-up");

int TQuimbForm::NextTickDelay() const {
    const TimeParts t = DecodeTime(clock_->Now());
    const int step = AlarmPending ? 1 : kIdleTickSeconds;
    const int intoStep = (t.second % step) * 1000 + t.msec;
    constexpr int kPastTheSecond = 2;  // land just after the boundary, never just before it
    return step * 1000 - intoStep + kPastTheSecond;
}

void TQuimbForm::SecondTimeout() {
    struct Rearm {
        TQuimbForm* form;
        ~Rearm() {
            if (!form->exited_)
                form->ScheduleNextTick();
        }
    } rearm{this};
    SecondTimer();
}

void TQuimbForm::ScheduleNextTick() {
    const auto windowShown = [] {
        for (const QWidget* window : QApplication::topLevelWidgets())
            // The toolkit's own tray icon of the X tray is a window as well, always shown.
            if (window->isVisible() && !window->inherits("QSystemTrayIconSys"))
                return true;
        return false;
    };
    // While a window shows, something may change the diary; alarms that wait blink. The
    // next minute with work is known once this minute's work is done. (Shown, the clock is
    // asked once, by NextTickDelay.)
    if (HiddenInTray && !AlarmPending && !soundPlaying_) {
        const TDateTime now = clock_->Now();
        const TEvents* today = diary_.DiarySlots[std::size_t(TodaySlot)].get();
        if (lastMinuteKey_ == MinuteKeyOf(now) && !windowShown() &&
            watch_->Watch(NextMinuteWithWork(today, now))) {
            Second.stop();
            idleWatching_ = clockStale_ = true;
            return;
        }
    }
    Second.start(NextTickDelay());
}

void TQuimbForm::WakeFromIdleWatch() {
    if (!idleWatching_)
        return;  // a call from a watch already ended
    idleWatching_ = false;
    watch_->Stop();
    Second.start(0);  // the tick catches up with the clock and decides what comes next
}

void TQuimbForm::SecondTimer() {
    FinishStart();  // for a window never painted
    const std::uint16_t lastMonth = monthRolled_;
    const TDateTime now = clock_->Now();
    diary_.ClockNow = now;
    const TimeParts time = DecodeTime(now);
    diary_.ClockHour = std::uint16_t(time.hour);
    diary_.ClockMinute = std::uint16_t(time.minute);
    clockStale_ = false;
    UpdateTrayIcon(!AlarmPending || time.second % 2 == 1);
    // The whole minute: after a watch of an hour the minute's number alone is the same.
    const std::int64_t minuteKey = MinuteKeyOf(now);
    if (minuteKey == lastMinuteKey_)
        return;
    lastMinuteKey_ = minuteKey;

    // Formatting and laying out the status bar was most of a hidden minute's cost; the
    // restore brings it up to date.
    if (!HiddenInTray)
        ShowDateAndTime(now);
    const DateParts date = DecodeDate(now);
    const bool newDay = date.year != diary_.TodayYear || date.month != diary_.TodayMonth ||
                        date.day != diary_.TodayDay;
    diary_.TodayYear = std::uint16_t(date.year);
    diary_.TodayMonth = monthRolled_ = std::uint16_t(date.month);
    diary_.TodayDay = std::uint16_t(date.day);
    TodaySlot = SlotIndex(date.month, date.day);
    if (newDay) {
        // The tray picture was drawn above with the day before; all that shows today moves
        // on in this tick rather than at the next wake-up or repaint.
        UpdateTrayIcon(!AlarmPending || time.second % 2 == 1);
        UpdateWindowIcon();
        emit TodayChanged();
    }
    if (diary_.DisplayedSlot < NoSlot)
        diary_.StoreDay(diary_.DisplayedSlot);

    // The alarms of this minute; positions count every entry, blank ones too, so p is the
    // entry's row on the day page. The day may be compacted before go-to, so each pop-up
    // also keeps what finds its entry again.
    struct Due {
        std::string text;
        int row;
        std::uint16_t time;
        EntryKey entry;
    };
    std::vector<Due> due;
    const std::uint16_t minute = std::uint16_t(diary_.ClockHour * 100 + diary_.ClockMinute);
    int p = 1;
    const TEvents* today = diary_.DiarySlots[std::size_t(TodaySlot)].get();
    for (const TEvents* e = today; e; e = e->Next.get(), ++p)
        if (e->EventType == etAlarm && e->Time == minute)
            due.push_back({std::string(e->Text), p, e->Time, KeyOfEntry(today, p)});
    for (const Due& d : due) {
        ShowAlarm(d.text, d.row, d.entry);
        if (d.time > 0) {
            AlarmPending = true;
            mAcknowledgeAlarm->setEnabled(true);
        }
        ++diary_.OverdueCount;
        ShowOverdue();
    }

    if (AlarmPending && !soundPlaying_) {
        soundPlaying_ = true;
        // The icon goes on blinking while the sound plays: the next ticks run inside the
        // sound's wait (and only redraw the icon, the minute being the same).
        Second.start(NextTickDelay());
        try {
            Keeper->PlayAlarmSound();
        } catch (...) {
            soundPlaying_ = false;
            throw;
        }
        soundPlaying_ = false;
        // The program may have been ended while the sound played.
        if (exited_)
            return;
    }

    if (diary_.TodayMonth != lastMonth)
        StartMonthChange();
}

void TQuimbForm::StartMonthChange() {
    WaitForMonthChange();
    monthLeaving_ = std::make_unique<MonthLeaving>(diary_.BeginRollMonth());
    // Appending and syncing the lines takes longer than a frame: a thread does it against
    // a copy of what leaves, and the window's thread removes what was written.
    monthWriter_ = SideThread([this, leaving = monthLeaving_.get()] {
        leaving->Write();
        QMetaObject::invokeMethod(this, &TQuimbForm::WaitForMonthChange, Qt::QueuedConnection);
    });
}

void TQuimbForm::WaitForMonthChange() {
    if (!monthLeaving_)
        return;
    monthWriter_.Join();
    const std::unique_ptr<MonthLeaving> leaving = std::move(monthLeaving_);
    unsavedRollover_ = unsavedRollover_ || leaving->Changes();
    // As at a tick: the shown day goes into its slot first, so that what was typed on an
    // empty day is there when the day is taken again below.
    if (diary_.DisplayedSlot < NoSlot)
        diary_.StoreDay(diary_.DisplayedSlot);
    SettingsMonth setting;
    try {
        diary_.FinishRollMonth(*leaving, setting);
    } catch (const std::exception& e) {
        // The month could not be recorded (the settings cannot be written). Told, as the
        // tick would have told it: a save or an exit that waited for this goes on.
        ReloadShownDay();
        ReportUnhandledError(e.what());
        return;
    }
    // The day page may have shown a day of the month just cleared.
    ReloadShownDay();
}

void TQuimbForm::UpdateWindowIcon() {
    // Every window without an icon of its own takes the application's.
    QApplication::setWindowIcon(ProgramIcon(diary_.TodayDay));
}

void TQuimbForm::ShowOverdue() {
    //: The count of alarms whose time has passed, in the status bar.
    const QString text = tr("%n Overdue Events", nullptr, diary_.OverdueCount);
    if (StatusPanels[2]->text() == text)
        return;
    StatusPanels[2]->setText(text);
    trayTipDirty_ = true;
}

void TQuimbForm::ShowAlarm(const std::string& text, int row, const EntryKey& entry) {
    Alarms->ShowAlarm(text, row, entry);
}

void TQuimbForm::UpdateTrayIcon(bool visible) {
    if (NoTray || !tray_)
        return;
    // Most ticks change nothing: the picture goes to the tray only when it differs.
    const int key = visible ? int(diary_.TodayDay) : -1;
    if (key != trayPictureKey_) {
        tray_->setIcon(quimb::TrayIcon(diary_.TodayDay, visible));
        trayPictureKey_ = key;
        if (visible) {
            todayPicture_ = TodayPictureIcon(diary_.TodayDay);
            emit TodayPictureChanged(todayPicture_);
        }
    }
    if (trayTipDirty_) {
        trayTipDirty_ = false;
        QString tip = QStringLiteral("Quimb95: ") + StatusPanels[2]->text();
        if (dataUnsaved_)
            tip += tr(" - data unsaved");
        if (tip != trayTip_) {
            trayTip_ = tip;
            tray_->setToolTip(tip);
        }
    }
}

// ---- Menu handlers ----------------------------------------------------------------------

void TQuimbForm::MenuReminderClick() {
    Alarms->MenuReminderClick(nullptr);
}

void TQuimbForm::ScheduleButtonClick() {
    DayPage->ScheduleButtonClick();
}

void TQuimbForm::AboutClick() {
    if (!AboutAddForm) {
        AboutAddForm = new TAboutAddForm();
        AboutAddForm->OnHelp = [this] { ShowHelp(8); };
    }
    AboutAddForm->show();
    AboutAddForm->raise();
    AboutAddForm->activateWindow();
}

void TQuimbForm::PropertiesClick() {
    if (!PropertiesForm) {
        PropertiesForm = new TPropertiesForm(*Keeper);
        PropertiesForm->OnHelp = [this] { ShowHelp(7); };
    }
    PropertiesForm->show();
    PropertiesForm->raise();
    PropertiesForm->activateWindow();
}

void TQuimbForm::MenuDiaryOldClick() {
    const QString path =
        QFileInfo(QString::fromStdString(diary_.OldEntriesPath().string())).absoluteFilePath();
    OldEntriesOpener{}.Open(path, this);
}

// ---- Find ---------------------------------------------------------------------------

FindPage TQuimbForm::ActiveFindPage() const {
    const QWidget* page = PageControl->currentWidget();
    return page == CalendarPage    ? FindPage::Diary
           : page == NotesTreePage ? FindPage::Notes
                                   : FindPage::Other;
}

TDateTime TQuimbForm::PrepareDiarySearch() {
    return DayPage->PrepareFind();
}

void TQuimbForm::ShowDiaryHit(const DiaryHit& hit) {
    DayPage->ShowFindHit(hit);
}

void TQuimbForm::FocusDayGrid() {
    DayPage->FocusGrid();
}

void TQuimbForm::PrepareNotesSearch() {
    MakeNotesPage()->PrepareFind();
}

void TQuimbForm::ShowNotesHit(Category& node, bool byName) {
    MakeNotesPage()->ShowFindHit(node, byName);
}

void TQuimbForm::NotesFocus() {
    MakeNotesPage()->NotesFocus();
}

// ---- Keys and help ----------------------------------------------------------------------

void TQuimbForm::ShowHelp(int context) {
    if (!help_)
        help_ = new HelpWindow(this);
    help_->ShowContext(context);
}

void TQuimbForm::ShowPageHelp() {
    const int index = PageControl->currentIndex();
    ShowHelp(index == 0 ? 4 : index == 1 ? 5 : 6);
}

void TQuimbForm::NextPage(int step) {
    const int n = PageControl->count();
    PageControl->setCurrentIndex(((PageControl->currentIndex() + step) % n + n) % n);
}

void TQuimbForm::RememberFocus(QWidget* now) {
    if (!now || now->window() != this)
        return;
    const QWidget* pages[] = {CalendarPage, NotesTreePage, CalculatorPage};
    for (std::size_t i = 0; i < pageFocus_.size(); ++i)
        if (pages[i]->isAncestorOf(now))
            pageFocus_[i] = now;
}

bool TQuimbForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && idleWatching_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        WakeFromIdleWatch();
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key travels up from the focused widget; it is previewed once, at its first stop.
    QWidget* target = QApplication::focusWidget();
    if (watched != (target ? static_cast<QObject*>(target) : this))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyDown(key))
        return true;
    return FormKeyPress(key);
}

bool TQuimbForm::FormKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_F1) {
        ShowPageHelp();
        return false;
    }
    if (WindowKeys->KeyDown(event))
        return true;
    // The page control would switch pages on these as well: they stop here.
    if (key == Qt::Key_Tab && mods == Qt::ControlModifier) {
        NextPage(1);
        return true;
    }
    if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) &&
        mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        NextPage(-1);
        return true;
    }
    const bool ctrl = mods & Qt::ControlModifier;
    if (PageControl->currentWidget() == CalendarPage && ctrl && key == Qt::Key_S)
        ScheduleButtonClick();
    if (PageControl->currentWidget() == CalendarPage && ctrl && key == Qt::Key_F)
        DayPage->DiaryFindButtonClick();
    if (PageControl->currentWidget() == NotesTreePage)
        return MakeNotesPage()->FormKeyDown(event);
    return false;
}

bool TQuimbForm::FormKeyPress(QKeyEvent* event) {
    // Every character typed on the calculator page is the calculator's, whichever control
    // has the focus. The day page takes its Ctrl+X, Ctrl+C and Ctrl+V itself
    // (TDayPage::ClipboardKey): routing them here as well would cut or paste twice.
    if (PageControl->currentWidget() == CalculatorPage)
        return MakeCalcPage()->FormKeyPress(event);
    return false;
}

}  // namespace quimb
