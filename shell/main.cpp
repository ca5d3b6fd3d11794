// Quimb95: a personal organiser that lives in the notification area.
#include <QAbstractScrollArea>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "controls/box_guard.h"
#include "diary/diary.h"
#include "diary/ui/schedule_form.h"
#include "i18n/desktop_language.h"
#include "notes/ui/notes_page.h"
#include "settings/alarm_sound.h"
#include "settings/autostart.h"
#include "shell/desktop_start.h"
#include "shell/exit_signals.h"
#include "shell/quimb_application.h"
#include "shell/quimb_form.h"
#include "shell/single_instance.h"
#include "shell/user_messages.h"
#include "text/cp1250.h"

namespace {

long long ClockNs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// For the start-up benchmark: with QUIMB95_STARTUP_LOG set, the moment of the main
// window's first paint goes to standard error (CLOCK_REALTIME, nanoseconds).
class FirstPaintLog : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::fprintf(stderr, "quimb95: first paint %lld\n", ClockNs(CLOCK_REALTIME));
            watched->removeEventFilter(this);
        }
        return false;
    }
};

// For bench/schedule_shown.sh, under the same switch: the moment each key reaches the
// program (at its first stop, the focused widget) and of every paint of the schedule
// window's list.
class ListPaintLog : public QObject {
  public:
    // The list of the schedule window, which is made when first shown.
    static bool IsScheduleList(QObject* watched) {
        const auto* list = qobject_cast<QAbstractScrollArea*>(watched->parent());
        return list && list->viewport() == watched &&
               list->objectName() == QLatin1String("ScheduleGrid");
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const char* what = nullptr;
        if (event->type() == QEvent::Paint && IsScheduleList(watched))
            what = "schedule paint";
        else if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget())
            what = "key";
        if (what) {
            std::fprintf(stderr, "quimb95: %s %lld\n", what, ClockNs(CLOCK_REALTIME));
        }
        return false;
    }
};

}  // namespace

// For bench/pauses.sh: with QUIMB95_PAUSE_LOG set, a heartbeat every 5 ms on the window's
// thread; a beat later than 10 ms tells a pause, written as "pause <ms> <end> cpu <ms>"
// (the end in seconds of CLOCK_MONOTONIC, as /proc/uptime counts them; cpu: the thread's
// own processor time in the pause, which tells our work from a busy machine's waits).
class PauseProbe : public QObject {
  public:
    PauseProbe() {
        // It stands for the window's drawing and touches no data: the diary's gate lets
        // its beats through, else it would time the gate instead of the thread.
        timer_.setProperty(quimb::kDrawingOnly, true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const long long now = ClockNs(CLOCK_MONOTONIC);
            const long long cpu = ClockNs(CLOCK_THREAD_CPUTIME_ID);
            if (last_ && now - last_ > 10000000LL)
                std::fprintf(stderr, "quimb95: pause %lld %.3f cpu %lld\n", (now - last_) / 1000000LL,
                             double(now) / 1e9, (cpu - lastCpu_) / 1000000LL);
            last_ = now;
            lastCpu_ = cpu;
        });
        timer_.start(5);
    }

  private:
    QTimer timer_;
    long long last_ = 0;
    long long lastCpu_ = 0;
};

int main(int argc, char** argv) {
    // Termination signals end the program in order from the first moment on: one that
    // comes during the start waits until the main window is whole.
    quimb::ExitSignals exitSignals;
    // The font configuration is read on a thread of its own while the start goes on.
    quimb::SideThread fontConfigRead = quimb::ReadFontConfigAhead();

    // A running instance takes over: this start shows nothing and touches nothing.
    const bool inDataFolder = quimb::DataFolderWanted(argc, argv);
    quimb::SingleInstance instance(quimb::InstanceServerNames(quimb::LockDataFolder(inDataFolder)));
    bool lockMissing = false;
    switch (instance.HandOver()) {
        case quimb::SingleInstance::Start::Instance:
            break;
        case quimb::SingleInstance::Start::HandedOver:
            return 0;
        case quimb::SingleInstance::Start::NoAnswer:
            // Two instances would overwrite each other's files: this one gives way.
            std::fputs("quimb95: another instance is running but does not answer\n", stderr);
            return 1;
        case quimb::SingleInstance::Start::NoLock:
            lockMissing = true;
            break;
    }

    // What the window's first paint shows of the diary is read on a thread of its own while
    // the toolkit starts; the whole diary and its UIDs, most of a large diary's start, are
    // read once the window is painted.
    QString folderProblem = lockMissing ? QString() : quimb::EnterDataFolder(inDataFolder);
    quimb::DiaryReadAhead diaryRead;
    if (folderProblem.isEmpty())
        diaryRead = quimb::DiaryReadAhead::ShownPart(std::filesystem::path(), quimb::SystemClock().Now());

    const bool platformChosen = quimb::ChooseSessionPlatform();
    // Without a window system Qt would abort here; the guard says what to do and ends.
    std::optional<quimb::PlatformFailureGuard> platformGuard(std::in_place);
    quimb::QuimbApplication app(argc, argv);
    platformGuard.reset();
    quimb::InstallBoxGuard();
    quimb::RestorePlatformChoice(platformChosen);
    // Before any window: every text is looked up in the user's language when made.
    quimb::InstallDesktopLanguage();
    quimb::TranslateDefaultNotes();
    // The start's problems are told in that language: the folder's, tried again, says so.
    QString lockProblem;
    if (lockMissing)
        lockProblem = QCoreApplication::translate(
                          "quimb::Start",
                          "Quimb95 cannot make its lock file, which keeps a second copy "
                          "of it from changing the same data, in any of these places:%1"
                          "\nIt does not start.")
                          .arg(instance.LockProblem());
    if (!folderProblem.isEmpty())
        if (const QString again = quimb::EnterDataFolder(inDataFolder); !again.isEmpty())
            folderProblem = again;
    QApplication::setApplicationName(QStringLiteral("Quimb95"));
    QApplication::setApplicationVersion(QStringLiteral(QUIMB_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pellatine Labs"));
    QApplication::setDesktopFileName(QStringLiteral("quimb95"));
    for (const QString& problem : {lockProblem, folderProblem}) {
        if (problem.isEmpty())
            continue;
        std::fprintf(stderr, "quimb95: %s\n", qPrintable(QString(problem).replace('\n', ' ')));
        // A backslash would start a markup code of the box.
        quimb::ShowErrorMessage(quimb::ToCp1250(QString(problem)
                                                    .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                                    .replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
        return 1;
    }
    // Closing the window hides it in the tray; only the exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    instance.Listen();

    // A signal while the start still shows a box (an invalid parameter) closes the box;
    // the exit itself waits for the loaded window.
    quimb::TQuimbForm* form = nullptr;
    bool exitPending = false;
    QObject::connect(&exitSignals, &quimb::ExitSignals::Requested, &app, [&] {
        quimb::SetUnattended();
        if (!form) {
            exitPending = true;
            return;
        }
        // A box open now is being closed: its caller resumes before the data go.
        quimb::AfterOpenBoxesClose(&app, [&] { form->ExitClick(); });
    });
    exitSignals.Attach();

    fontConfigRead.Join();
    quimb::TQuimbForm mainForm(QApplication::arguments().mid(1), nullptr, std::move(diaryRead));
    form = &mainForm;
    quimb::ExitDataSaved(false);  // from here on the user's changes live in memory
    if (exitPending) {
        mainForm.ExitClick();
        return 0;
    }
    // After the first paint: a new user's data folder gets the program's own alarm sound,
    // and a log-in entry of an earlier version one that a session skips once the program
    // is removed.
    QObject::connect(&mainForm, &quimb::TQuimbForm::StartFinished, &app, [] {
        quimb::InstallDefaultAlarmSound();
        quimb::UpdateOlderAutostartEntry(QCoreApplication::applicationFilePath());
    });
    QObject::connect(&instance, &quimb::SingleInstance::RestoreRequested, &mainForm,
                     &quimb::TQuimbForm::WMRestoreRequest);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.WMQueryEndSession(); });

    FirstPaintLog paintLog;
    ListPaintLog listPaintLog;
    if (qEnvironmentVariableIsSet("QUIMB95_STARTUP_LOG")) {
        mainForm.installEventFilter(&paintLog);
        app.installEventFilter(&listPaintLog);
        // The moment the whole diary, read after the first paint, was in place.
        QObject::connect(&mainForm, &quimb::TQuimbForm::DiaryReloaded, &paintLog,
                         [&mainForm, logged = false]() mutable {
                             if (logged || mainForm.DiaryStillReading())
                                 return;
                             logged = true;
                             std::fprintf(stderr, "quimb95: diary joined %lld\n", ClockNs(CLOCK_REALTIME));
                         });
    }
    std::unique_ptr<PauseProbe> pauseProbe;
    if (qEnvironmentVariableIsSet("QUIMB95_PAUSE_LOG"))
        pauseProbe = std::make_unique<PauseProbe>();
    mainForm.show();
    return app.exec();
}
