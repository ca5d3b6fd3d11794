// The main window made: its pages, status bar and settings, its place on the screen, and
// the start's work after the first paint. The rest of the window is written in files of its
// own, each read without the others: quimb_form_life.cpp, its life with the data (load,
// save, hide, restore, exit); quimb_form_clock.cpp, the timer, the minute's work and the
// alarms; quimb_form_tray.cpp, the tray icon and its menu's commands; quimb_form_keys.cpp,
// keys, find and help.
#include "shell/quimb_form.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "calculator/ui/calculator_grid.h"
#include "calculator/ui/calculator_page.h"
#include "controls/about_add_form.h"
#include "controls/message_box.h"
#include "controls/simple_calendar.h"
#include "controls/tray_picture.h"
#include "diary/sync/diary_sync.h"
#include "diary/ui/calendar_grid.h"
#include "diary/ui/day_page.h"
#include "diary/ui/schedule_form.h"
#include "notes/ui/notes_page.h"
#include "settings/properties_form.h"
#include "settings/settings_keeper.h"
#include "settings/settings_store.h"
#include "shell/desktop_start.h"
#include "shell/save_report.h"
#include "shell/user_messages.h"
#include "shell/window_menu.h"
#include "text/cp1250.h"
#include "text/date_locale.h"

namespace quimb {

namespace {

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
                       DiaryReadAhead diaryRead)
    : diaryRead_(std::move(diaryRead)),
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
    JoinDiary();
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
    JoinDiary();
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

void TQuimbForm::RegisterSettings() {
    SettingsTargets& targets = Keeper->Targets();
    targets.Add(DayPage, [this](const UserSettings& s) {
        DayPage->Calendar->SetCalColor(s.colourCalendar);
        DayPage->SetGridFont(SettingsFont(s));
    });
    targets.Add(Alarms, [this](const UserSettings& s) { Alarms->ApplySettings(s); });
    targets.Add(Sync, [this](const UserSettings& s) {
        Sync->SetLengthMinutes(s.eventLength);
        std::filesystem::path folder = QFile::encodeName(FromCp1250(s.syncFolder)).toStdString();
        if (diary_.Partial())
            syncFolderLater_ = std::move(folder);
        else
            Sync->SetFolder(folder);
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

QEvent::Type TQuimbForm::AfterPaintEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool TQuimbForm::event(QEvent* event) {
    if (event->type() == AfterPaintEvent()) {
        afterPaintPosted_ = false;
        StartDiaryRead();
        StartWaitingNotes();
        FinishStart();
        return true;
    }
    if (event->type() == QEvent::Paint && !afterPaintPosted_ &&
        ((diary_.Partial() && !diaryReadStarted_) || notesWaiting_ || !startFinished_)) {
        afterPaintPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(AfterPaintEvent()));
    }
    return QMainWindow::event(event);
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

void TQuimbForm::FormActivate() {
    // The find window is put above the others here, and the page buttons take their
    // pictures, once those windows and pages are part of the program.
}

}  // namespace quimb
