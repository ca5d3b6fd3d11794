// Tells whether a tray host holds the system tray selection of screen 0 (the mark by which
// programs find it), so that tests start the program only once the tray can take its icon:
// the host's window exists a moment before it claims the selection.
// Usage: e2e_x_tray; status 0 when a host holds it, 1 when none does.
#include <X11/Xlib.h>

#include <cstdio>

int main(int, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    const Window owner = XGetSelectionOwner(display, selection);
    XCloseDisplay(display);
    return owner != None ? 0 : 1;
}
