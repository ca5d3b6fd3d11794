# A real window manager for the tests that need one (focus after a box closes, the
# keyboard's way through the windows): openbox, on top of lib.sh (source that first).

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

wm_start() {
    # No key bindings of its own: every key reaches the program. (An empty file would be
    # a syntax error, which openbox shows in a window of its own.)
    printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' \
        >"$E2E_DIR/openbox-rc.xml"
    openbox --sm-disable --config-file "$E2E_DIR/openbox-rc.xml" >>"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=("$!")
    e2e_wait_until 10 wm_running || e2e_fail "openbox did not start: $(tail -n 5 "$E2E_DIR/openbox.log")"
}

# The title of the window that has the keyboard now.
focused_title() { xdotool getwindowfocus getwindowname 2>/dev/null; }

# Waits until the window of that title has the keyboard.
wait_focus() {
    local title=$1 timeout=${2:-5}
    e2e_wait_until "$timeout" bash -c '[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$0" ]' "$title" ||
        e2e_fail "\"$title\" did not get the keyboard (it is with \"$(focused_title)\")"
}

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

# Under a window manager the program's windows sit inside its frames, one level down.
wm_windows() {
    xdotool search --all --onlyvisible ${QUIMB_PID:+--pid "$QUIMB_PID"} --name "^$1\$" 2>/dev/null
}
wm_shown() { [ -n "$(wm_windows "$1")" ]; }
wm_wait_window() {
    local title=$1 timeout=${2:-10}
    e2e_wait_until "$timeout" wm_shown "$title" || e2e_fail "no window \"$title\""
    wm_windows "$title" | head -n 1
}
wm_wait_window_gone() {
    local title=$1 timeout=${2:-5}
    e2e_wait_until "$timeout" bash -c '[ -z "$(xdotool search --onlyvisible --name "^$0\$" 2>/dev/null)" ]' "$title" ||
        e2e_fail "window \"$title\" still shown"
}
