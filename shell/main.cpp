// Quimb95: a personal organiser that lives in the notification area.
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>

#include "shell/exit_signals.h"
#include "shell/quimb_application.h"
#include "shell/quimb_form.h"
#include "shell/single_instance.h"

namespace {

// For the start-up benchmark: with QUIMB95_STARTUP_LOG set, the moment of the main
// window's first paint goes to standard error (CLOCK_REALTIME, nanoseconds).
class FirstPaintLog : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            std::fprintf(stderr, "quimb95: first paint %lld\n",
                         static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A running instance takes over: this start shows nothing and touches nothing.
    quimb::SingleInstance instance;
    if (instance.HandOver())
        return 0;

    quimb::QuimbApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quimb95"));
    QApplication::setApplicationVersion(QStringLiteral(QUIMB_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pellatine Labs"));
    // Closing the window hides it in the tray; only the exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    instance.Listen();

    quimb::TQuimbForm form(QApplication::arguments().mid(1));
    QObject::connect(&instance, &quimb::SingleInstance::RestoreRequested, &form,
                     &quimb::TQuimbForm::WMRestoreRequest);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.WMQueryEndSession(); });
    quimb::ExitSignals exitSignals;
    QObject::connect(&exitSignals, &quimb::ExitSignals::Requested, &form,
                     &quimb::TQuimbForm::ExitClick);

    FirstPaintLog paintLog;
    if (qEnvironmentVariableIsSet("QUIMB95_STARTUP_LOG"))
        form.installEventFilter(&paintLog);
    form.show();
    return app.exec();
}
