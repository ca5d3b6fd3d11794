# Without a window system Qt can use, a start ends with status 1 and tells on standard
# error what to do (which display to name, which package to install), instead of Qt's
# abort; it shows nothing and writes nothing.
source "$(dirname "$0")/lib.sh"
e2e_setup
unset QT_QPA_PLATFORM

# status and standard error of one start with the given environment changes.
start_without_windows() {
    status=0
    err=$(env "$@" timeout 10 "$QUIMB95" 2>&1 >/dev/null) || status=$?
    echo "$err" >>"$E2E_DIR/quimb.log"
    [ "$status" -eq 1 ] || e2e_fail "status $status with $*: $err"
}
expect() { grep -qF -- "$1" <<<"$err" || e2e_fail "standard error lacks \"$1\": $err"; }

start_without_windows -u DISPLAY -u WAYLAND_DISPLAY
expect "quimb95: No window system to show the window on: neither WAYLAND_DISPLAY nor DISPLAY is set."

# A Wayland-only session whose compositor is not there: without Qt's Wayland support the
# package to install is named, with it the display that could not be opened.
start_without_windows -u DISPLAY WAYLAND_DISPLAY=quimb95-test-none
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    expect "Wayland: the display quimb95-test-none cannot be opened"
else
    expect "install the package qt6-wayland (sudo apt install qt6-wayland)"
fi

# An X display that does not exist.
start_without_windows -u WAYLAND_DISPLAY DISPLAY=:9999
expect "X11: the display :9999 cannot be opened"

[ -z "$(ls -A "$WORK")" ] || e2e_fail "the failed starts left files: $(ls -A "$WORK")"
echo PASS
