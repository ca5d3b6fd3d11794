// The window's pauses seen from outside, as a window manager sees them: a _NET_WM_PING
// goes to the window every 5 ms and the program's answer comes back through the root
// window. An answer later than the threshold was held up by a pause of the window's
// thread; each such pause is printed once, as "ping: pause <ms> <end>" (the end in seconds
// of CLOCK_MONOTONIC, as the program's own probe and /proc/uptime count them). Ends when
// the window is gone or at SIGTERM.
//   ping_probe <window id> [threshold ms, default 10]
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

volatile sig_atomic_t stopping = 0;
bool windowGone = false;

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

int OnXError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow)
        windowGone = true;
    return 0;
}

struct Sent {
    long serial;
    long long at;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <window id> [threshold ms]\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const long long threshold = (argc == 3 ? std::atoll(argv[2]) : 10) * 1000000LL;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    signal(SIGTERM, [](int) { stopping = 1; });
    signal(SIGINT, [](int) { stopping = 1; });
    XSetErrorHandler(OnXError);
    const Window root = DefaultRootWindow(display);
    // The answers go to the root for those who select its structure events (and the
    // window manager, which redirects its substructure).
    XSelectInput(display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    constexpr long long kEvery = 5000000LL;
    std::deque<Sent> waiting;
    long serial = 0;
    long long nextPing = NowNs();
    long long pauseEnd = 0;  // answers to pings sent before this belong to a pause told
    while (!stopping && !windowGone) {
        const long long now = NowNs();
        if (now >= nextPing) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(ping);
            event.xclient.data.l[1] = CurrentTime;
            event.xclient.data.l[2] = long(window);
            event.xclient.data.l[3] = ++serial;  // ours: the answer carries it back
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            waiting.push_back({serial, now});
            nextPing = now + kEvery;
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != ClientMessage || event.xclient.window != root ||
                Atom(event.xclient.data.l[0]) != ping)
                continue;
            const long answered = event.xclient.data.l[3];
            const long long at = NowNs();
            while (!waiting.empty() && waiting.front().serial <= answered) {
                const Sent sent = waiting.front();
                waiting.pop_front();
                if (sent.serial != answered || sent.at < pauseEnd)
                    continue;
                if (at - sent.at > threshold) {
                    std::printf("ping: pause %lld %.3f\n", (at - sent.at) / 1000000LL,
                                double(at) / 1e9);
                    pauseEnd = at;
                }
            }
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        const long long wait = nextPing - NowNs();
        poll(&fd, 1, wait > 0 ? int((wait + 999999) / 1000000) : 0);
    }
    XCloseDisplay(display);
    return 0;
}
