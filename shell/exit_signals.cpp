/*
 * Carries a signal from the handler, where little is allowed, to the event loop, where a slot may
 * do anything. OnSignal writes the signal's number to one socket, and Drain reads it from the
 * other and emits Requested. The handler has no object to reach, so it shares file-wide variables
 * with ExitSignals and ExitDataSaved.
 */
#include "shell/exit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace quimb {

namespace {

// Shared with the handler: one pair for the whole process.
volatile sig_atomic_t gWriteFd = -1;
volatile sig_atomic_t gCount = 0;
volatile sig_atomic_t gDataSaved = 1;

[[noreturn]] void EndAtOnce() {
    static const char kLine[] = "quimb95: a second signal: ending at once, the data are saved\n";
    [[maybe_unused]] auto r = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
    ::_exit(0);
}

// Puts errno back, since the interrupted code may be about to read it.
void OnSignal(int signal) {
    const int saved = errno;
    gCount = gCount + 1;
    if (gCount >= 2 && gDataSaved)
        EndAtOnce();
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (gWriteFd >= 0) [[maybe_unused]]
        auto r = ::write(gWriteFd, &byte, 1);
    errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

ExitSignals::ExitSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0)
        return;
    // Set before the handlers, so that the first signal already has somewhere to go.
    gWriteFd = fds_[0];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

ExitSignals::~ExitSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
    // The default actions are back by now, so no handler writes to a descriptor closed below.
    gWriteFd = -1;
    for (int fd : fds_)
        if (fd >= 0)
            ::close(fd);
}

void ExitSignals::Attach() {
    if (notifier_ || fds_[1] < 0)
        return;
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ExitSignals::Drain);
}

int ExitSignals::Count() {
    return gCount;
}

// Signals that came together give one Requested with the latest: bytes 2 and 15 emit 15.
void ExitSignals::Drain() {
    unsigned char bytes[16];
    const ssize_t n = ::read(fds_[1], bytes, sizeof bytes);
    if (n > 0)
        emit Requested(bytes[n - 1]);
}

void ExitDataSaved(bool saved) {
    // Stored before the count is read: a second signal arriving in between is then ended by the
    // handler itself.
    gDataSaved = saved ? 1 : 0;
    if (saved && gCount >= 2) {
        std::fflush(nullptr);
        EndAtOnce();
    }
}

}  // namespace quimb
