// The yardstick of bench/startup.sh: a bare Qt Widgets program with what the main
// window of Quimb95 shows at start (a main window, a tab widget of three pages, a status
// bar with three panels), and nothing else. With QUIMB95_STARTUP_LOG set it reports its
// first paint the way quimb95 does. With BARE_WINDOW_TICK set it also runs a timer that
// fires every second (or every BARE_WINDOW_TICK seconds, if more than one) and does
// nothing: the floor of any program that wakes that often (bench/idle_cost.sh).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintLog : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            std::fprintf(stderr, "bare_window: first paint %lld\n",
                         static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    auto* tabs = new QTabWidget(&window);
    for (const char* caption : {"KALENDAR", "NOTAR / BAZE", "DIGITRON"})
        tabs->addTab(new QWidget(tabs), QString::fromLatin1(caption));
    window.setCentralWidget(tabs);
    for (int width : {94, 40, 50}) {
        auto* panel = new QLabel(&window);
        panel->setMinimumWidth(width);
        window.statusBar()->addWidget(panel);
    }
    window.resize(449, 333);
    FirstPaintLog log;
    if (qEnvironmentVariableIsSet("QUIMB95_STARTUP_LOG"))
        window.installEventFilter(&log);
    QTimer tick;
    const int tickSeconds = qEnvironmentVariableIntValue("BARE_WINDOW_TICK");
    tick.setInterval(1000 * (tickSeconds > 0 ? tickSeconds : 1));
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [] {});
    if (qEnvironmentVariableIsSet("BARE_WINDOW_TICK"))
        tick.start();
    window.show();
    return app.exec();
}
