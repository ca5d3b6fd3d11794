# Shared helpers of the whole-program tests. Each test script sources this file and runs
# under an X server of its own (x_display.sh exports DISPLAY and XAUTHORITY), with
# $QUIMB95 the program and $E2E_X_CLOSE and $E2E_X_TRAY the X helpers (set by ctest; the
# tray helper is looked for beside the close helper otherwise).
# e2e_setup gives it an empty working directory, its own settings home and runtime
# directory, and cleans up whatever it started.
#
# No test waits on a person: a box, chooser or dialog that the program opens ends it at
# once with the box's text in its log (QUIMB95_TEST_BOXES=fail, controls/box_guard.h),
# and the test fails at its next wait. A test that expects boxes calls e2e_expect_boxes
# before it starts the program.
set -euo pipefail
E2E_X_TRAY=${E2E_X_TRAY:-$(dirname "${E2E_X_CLOSE:-.}")/e2e_x_tray}

E2E_PIDS=()
QUIMB_PID=""
E2E_RUN_AS=()  # set by e2e_as_user

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_DIR:-}" ] && [ -f "$E2E_DIR/quimb.log" ]; then
        echo "--- program output:" >&2
        cat "$E2E_DIR/quimb.log" >&2
    fi
    exit 1
}

# The line the program writes when a box opened that nobody will answer.
E2E_BOX_MARK="a box nobody answers"

# Fails the test when the program reported such a box.
e2e_check_boxes() {
    local line
    [ -n "${E2E_DIR:-}" ] && [ -f "$E2E_DIR/quimb.log" ] || return 0
    line=$(grep -m 1 -F "$E2E_BOX_MARK" "$E2E_DIR/quimb.log" 2>/dev/null) || return 0
    e2e_fail "the program opened a box that the test does not expect (e2e_expect_boxes if it should): $line"
}

# The boxes of this test are part of it: it reads and closes them itself.
e2e_expect_boxes() {
    E2E_BOXES_EXPECTED=1
    unset QUIMB95_TEST_BOXES
}

e2e_cleanup() {
    local status=$? pid
    # Only what still runs as this shell's child: a process that ended long ago may have
    # left its number to another (on a busy machine numbers come round within minutes),
    # such as another test's X server.
    for pid in "${E2E_PIDS[@]}"; do
        [ "$(awk '{ print $4 }' "/proc/$pid/stat" 2>/dev/null)" = "$$" ] || continue
        kill -KILL "$pid" 2>/dev/null || true
    done
    # A box nobody expected fails even a test that got to its end.
    if [ "$status" -eq 0 ] && [ -n "${E2E_DIR:-}" ] && [ -f "$E2E_DIR/quimb.log" ] &&
        grep -q -F "$E2E_BOX_MARK" "$E2E_DIR/quimb.log"; then
        echo "FAIL: the program opened a box that the test does not expect:" >&2
        cat "$E2E_DIR/quimb.log" >&2
        status=1
    fi
    [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR"
    exit "$status"
}

e2e_setup() {
    [ -x "${QUIMB95:-}" ] || { echo "QUIMB95 does not name the program" >&2; exit 1; }
    E2E_DIR=$(mktemp -d)
    mkdir -p "$E2E_DIR/work" "$E2E_DIR/config" "$E2E_DIR/runtime"
    chmod 700 "$E2E_DIR/runtime"
    export XDG_CONFIG_HOME="$E2E_DIR/config"
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    # No session bus: the tray is the X11 one that trayer provides.
    unset DBUS_SESSION_BUS_ADDRESS
    export QT_QPA_PLATFORM=xcb
    [ -n "${E2E_BOXES_EXPECTED:-}" ] || export QUIMB95_TEST_BOXES=fail
    WORK="$E2E_DIR/work"
    SETTINGS="$XDG_CONFIG_HOME/Pellatine Labs/Quimb95.ini"
    cd "$WORK"
    trap e2e_cleanup EXIT
}

# The tests that read the windows as a screen reader does share a session bus with the
# program, and the accessibility bus that at-spi2-core starts on it. Called first, with the
# script's arguments, this runs the script again inside a session bus of its own.
e2e_own_session_bus() {
    [ -n "${E2E_A11Y_SESSION:-}" ] ||
        exec env E2E_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
}

# e2e_setup for those tests: their session bus kept (e2e_setup drops a bus for the X11
# tray's sake) and Qt's accessibility on.
e2e_a11y_setup() {
    local bus=$DBUS_SESSION_BUS_ADDRESS
    e2e_setup
    export DBUS_SESSION_BUS_ADDRESS=$bus QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Polls a command every 50 ms until it succeeds; fails after the timeout in seconds.
e2e_wait_until() {
    local timeout=$1
    shift
    local deadline=$(($(date +%s%N) + timeout * 1000000000))
    # A box that ended the program may also have ended what the test waits for (a window
    # gone): the box is looked for after the wait too.
    until "$@" >/dev/null 2>&1; do
        e2e_check_boxes
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    e2e_check_boxes
}

# libfaketime itself rather than the faketime wrapper, which would stand between the test
# and the program's pid (signals would reach the wrapper).
faketime_library() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
        [ -f "$lib" ] && { echo "$lib"; return 0; }
    done
    e2e_fail "libfaketime not found"
}

# Starts the program in the background (arguments passed on); QUIMB_PID is its pid.
# With E2E_FAKETIME set (e.g. "2025-03-01 00:00:30") the clock starts at that moment and
# runs on; Qt's timers keep the real monotonic clock.
quimb_start() {
    local fake=()
    if [ -n "${E2E_FAKETIME:-}" ]; then
        # Through env, after any change of user: the library is the program's alone.
        fake=(env LD_PRELOAD="$(faketime_library)" FAKETIME="@$E2E_FAKETIME" FAKETIME_DONT_FAKE_MONOTONIC=1)
    fi
    "${E2E_RUN_AS[@]}" "${fake[@]}" "$QUIMB95" "$@" >>"$E2E_DIR/quimb.log" 2>&1 &
    QUIMB_PID=$!
    E2E_PIDS+=("$QUIMB_PID")
}

quimb_running() { kill -0 "$QUIMB_PID" 2>/dev/null; }

# Waits for the process to end; its exit status goes to QUIMB_STATUS.
quimb_wait_exit() {
    local timeout=${1:-5}
    e2e_wait_until "$timeout" bash -c "! kill -0 $QUIMB_PID" || e2e_fail "the program did not end"
    QUIMB_STATUS=0
    wait "$QUIMB_PID" || QUIMB_STATUS=$?
}

# Mapped top-level windows with exactly this title (the tray icon's window lives inside
# the tray, deeper down, and is not counted), of the program under test once it has
# started: found by its pid, so that no other program's window of that name is taken.
top_windows() {
    xdotool search --all --onlyvisible --maxdepth 1 ${QUIMB_PID:+--pid "$QUIMB_PID"} \
        --name "^$1\$" 2>/dev/null
}
# Every such window on the test's display, whichever process shows it.
display_windows() { xdotool search --onlyvisible --maxdepth 1 --name "^$1\$" 2>/dev/null; }

window_shown() { [ -n "$(top_windows "$1")" ]; }

# Waits until a window of that title is shown and prints its id.
wait_window() {
    local title=$1 timeout=${2:-10}
    e2e_wait_until "$timeout" window_shown "$title" || e2e_fail "no window \"$title\""
    top_windows "$title" | head -n 1
}

wait_window_gone() {
    local title=$1 timeout=${2:-5}
    e2e_wait_until "$timeout" bash -c "! xdotool search --onlyvisible --maxdepth 1 --name '^$title\$'" ||
        e2e_fail "window \"$title\" still shown"
}

# The close box of a window (without a window manager we send its message ourselves).
close_window() { "$E2E_X_CLOSE" "$1"; }

# A tray host for the test; QSystemTrayIcon finds it when the program starts afterwards.
# A tray host that dies at its start (seen now and then on a busy machine) gets two more
# tries; its errors go to the test's log.
tray_start() {
    local try
    for try in 1 2 3; do
        trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
            --transparent false >>"$E2E_DIR/trayer.log" 2>&1 &
        E2E_PIDS+=("$!")
        # Its window comes a moment before it takes the tray's selection, which is what
        # the program looks for.
        e2e_wait_until 5 "$E2E_X_TRAY" && return 0
        kill "$!" 2>/dev/null || true
    done
    e2e_fail "trayer did not start: $(tail -n 5 "$E2E_DIR/trayer.log" 2>/dev/null)"
}

# The program's icon window inside the tray.
tray_icon_window() {
    local main w
    main=$(xdotool search --maxdepth 1 --name '^Quimb95$' 2>/dev/null | tr '\n' ' ')
    for w in $(xdotool search --onlyvisible --pid "$QUIMB_PID" 2>/dev/null); do
        case " $main " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    return 1
}

# A fingerprint of every file the program could write (working directory and settings).
files_state() { find "$WORK" "$XDG_CONFIG_HOME" -printf '%p %s %T@\n' | sort; }

# DIARY.DAT with the given entry lines in the slot of (month, day), all else empty.
write_diary() {
    local month=$1 day=$2
    shift 2
    local target=$(((month - 1) * 32 + day - 1)) s line
    {
        for ((s = 0; s < 384; s++)); do
            if [ "$s" -eq "$target" ]; then
                for line in "$@"; do printf '%s\r\n' "$line"; done
            fi
            printf '\377\r\n'
        done
    } >"${DIARY_OUT:-DIARY.DAT}"
}

setting() { sed -n "s/^$1=//p" "$SETTINGS" 2>/dev/null; }

# From here on the program runs as an ordinary user, for tests where permissions matter
# (root reads and writes every file). As root, a scratch user is made once and the
# program runs as it through setpriv, with the test's folders, its own home and a copy of
# the display's cookie; as an ordinary user already, nothing changes. E2E_USER names the
# user whose permissions count.
e2e_as_user() {
    E2E_USER=$(id -un)
    export HOME="$E2E_DIR/home"
    mkdir -p "$HOME"
    [ "$(id -u)" -eq 0 ] || return 0
    E2E_USER=quimb95-e2e
    local try
    for try in 1 2 3 4 5; do  # another test may be adding it at the same moment
        id -u "$E2E_USER" >/dev/null 2>&1 && break
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$E2E_USER" >/dev/null 2>&1 || sleep 0.2
    done
    id -u "$E2E_USER" >/dev/null 2>&1 || e2e_fail "cannot create the user $E2E_USER"
    chmod 755 "$E2E_DIR"
    chown -R "$E2E_USER:" "$WORK" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
    if [ -n "${XAUTHORITY:-}" ]; then
        cp "$XAUTHORITY" "$E2E_DIR/xauthority"
        chown "$E2E_USER:" "$E2E_DIR/xauthority"
        export XAUTHORITY="$E2E_DIR/xauthority"
    fi
    E2E_RUN_AS=(setpriv --reuid="$(id -u "$E2E_USER")" --regid="$(id -g "$E2E_USER")" --clear-groups --)
}
