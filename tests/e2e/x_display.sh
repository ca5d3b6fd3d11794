#!/usr/bin/env bash
# Runs one whole-program test under an X server of its own:
#   bash x_display.sh <test script> [arguments...]
# The server takes a display number that its lock file reserves and reports it once it
# accepts connections (Xvfb -displayfd), so no other X server can be given the same number
# and no other test shares it: tests run in parallel and beside other X servers (:99, :9999, ...).
# DISPLAY and XAUTHORITY are exported before the script runs; a script may start its own
# window manager, tray or session bus (dbus-run-session) on that display.
#
# The screen is 1024x768x24 unless the script asks for another with a line of its own
#   # e2e-screen: 1280x1024x24
# or E2E_SCREEN is set.
set -uo pipefail

script=${1:?usage: x_display.sh <test script> [arguments...]}
shift

screen=${E2E_SCREEN:-}
if [ -z "$screen" ]; then
    screen=$(sed -n 's/^# e2e-screen: *\([0-9]*x[0-9]*\(x[0-9]*\)\?\) *$/\1/p' "$script" | head -n 1)
fi
screen=${screen:-1024x768x24}

x_dir=$(mktemp -d "${TMPDIR:-/tmp}/quimb95-x.XXXXXX")
server_pid=""
finish() {
    if [ -n "$server_pid" ]; then
        kill -TERM "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$x_dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The program speaks the desktop's language; the tests read its texts in the source
# language whatever the machine's, unless a script asks for another itself.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES QUIMB95_TRANSLATIONS

# A cookie for any display number (an entry without a number matches them all): the number
# is known only once the server runs, and the server reads its cookies at start.
export XAUTHORITY="$x_dir/xauthority"
: >"$XAUTHORITY"
cookie=$(mcookie)
# family FamilyWild, empty address, empty display number, MIT-MAGIC-COOKIE-1, the cookie
printf 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' "$cookie" |
    xauth -q -f "$XAUTHORITY" nmerge - || { echo "x_display: cannot write the X cookie" >&2; exit 1; }

# A display number drawn at random from a wide range, not the lowest free one: a number that
# another test's server has just given up is not taken again at once (an X server that ends
# removes its socket as it goes, which could take the new server's with it). The server's
# lock file reserves the number: when it is taken the server ends, and another is drawn.
# -displayfd: the server writes the number to that descriptor when it accepts connections.
# -noreset: by default the server starts over each time its last client leaves (the probe
# below, a program a test ended), and a client that connects during that moment is refused:
# "could not connect to display" in a test that starts the program again.
start_server() {
    local tries deadline
    for tries in 1 2 3 4 5 6 7 8 9 10; do
        : >"$x_dir/display"
        Xvfb ":$((10000 + RANDOM % 20000))" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
            -auth "$XAUTHORITY" 3>"$x_dir/display" >"$x_dir/server.log" 2>&1 &
        server_pid=$!
        deadline=$(($(date +%s) + 30))
        number=""
        until number=$(sed -n '1s/^\([0-9][0-9]*\)$/\1/p' "$x_dir/display" 2>/dev/null) && [ -n "$number" ]; do
            if ! kill -0 "$server_pid" 2>/dev/null; then
                server_pid=""
                continue 2  # the number was taken: another one
            fi
            if [ "$(date +%s)" -ge "$deadline" ]; then
                echo "x_display: Xvfb reported no display within 30 s:" >&2
                cat "$x_dir/server.log" >&2
                exit 1
            fi
            sleep 0.05
        done
        # Ready by its own word; a client's connection proves it.
        if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
            return 0
        fi
        echo "x_display: the server on :$number takes no connection; another one" >&2
        kill -TERM "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
        server_pid=""
    done
    echo "x_display: no X server could be started:" >&2
    cat "$x_dir/server.log" >&2
    exit 1
}
start_server
export DISPLAY=":$number"

# The script runs as a child, not through exec: the server is ended after it, whatever
# it left behind.
bash "$script" "$@" &
test_pid=$!
trap 'kill -TERM "$test_pid" 2>/dev/null; wait "$test_pid"; exit 143' TERM
wait "$test_pid"
status=$?
# A failed test says what became of its X server (a lost display has been seen on busy
# machines and is looked into with this).
if [ "$status" -ne 0 ]; then
    if kill -0 "$server_pid" 2>/dev/null; then
        DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 ||
            echo "x_display: the X server on :$number runs but takes no connection now" >&2
    else
        echo "x_display: the X server on :$number ended during the test:" >&2
        wait "$server_pid" 2>/dev/null
        echo "x_display: its status $?" >&2
        server_pid=""
    fi
    tail -n 20 "$x_dir/server.log" >&2
fi
exit "$status"
