// The stopwatch of bench/startup.sh: starts a program with its clock at the exec, not before
// a shell, and prints three figures on one line:
//   <µs to its first top-level window mapped> <µs to its first paint> <resident kB after idling>
// The first paint is the moment the program itself reports on standard error under
// QUIMB95_STARTUP_LOG ("... first paint <CLOCK_REALTIME ns>"); the map is seen on the X
// server (a window of the root mapped, menus and tips left out). Usage:
//   start_clock <working folder> <idle seconds> <program> [arguments...]
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

extern char** environ;

namespace {

long long Now(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: start_clock <folder> <idle seconds> <program> [args...]\n");
        return 2;
    }
    const char* folder = argv[1];
    const double idle = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "start_clock: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0)
        return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder);
    pid_t pid = 0;
    const long long startMono = Now(CLOCK_MONOTONIC);
    const long long startReal = Now(CLOCK_REALTIME);
    if (posix_spawn(&pid, argv[3], &actions, nullptr, argv + 3, environ) != 0) {
        std::fprintf(stderr, "start_clock: cannot start %s\n", argv[3]);
        return 2;
    }
    close(errors[1]);

    long long mappedUs = -1, paintUs = -1;
    std::string told;
    const long long deadline = startMono + 10'000'000'000LL;
    while ((mappedUs < 0 || paintUs < 0) && Now(CLOCK_MONOTONIC) < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && mappedUs < 0)
                mappedUs = (Now(CLOCK_MONOTONIC) - startMono) / 1000;
        }
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {errors[0], POLLIN, 0}};
        if (poll(fds, 2, 50) < 0)
            break;
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[4096];
            const ssize_t got = read(errors[0], buffer, sizeof buffer);
            if (got > 0) {
                told.append(buffer, std::size_t(got));
                const std::size_t at = told.find("first paint ");
                if (at != std::string::npos && told.find('\n', at) != std::string::npos)
                    paintUs = (std::atoll(told.c_str() + at + 12) - startReal) / 1000;
            } else {
                break;  // the program ended
            }
        }
    }
    usleep(useconds_t(idle * 1e6));
    const long rss = ResidentKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (mappedUs < 0 || paintUs < 0) {
        std::fprintf(stderr, "start_clock: %s showed no window or told no first paint\n%s",
                     argv[3], told.c_str());
        return 1;
    }
    std::printf("%lld %lld %ld\n", mappedUs, paintUs, rss);
    return 0;
}
