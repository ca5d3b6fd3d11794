#!/usr/bin/env bash
# Pauses of the window's thread with a large diary and notes book (100,000 entries and
# 50 MB by default), timed twice: by the program's own probe (QUIMB95_PAUSE_LOG, a
# heartbeat every 5 ms on the window's thread) and from outside, as a window manager sees
# them (bench/ping_probe: a _NET_WM_PING every 5 ms and the time to its answer). The script
# walks the program through the moments that touch all the data: the change of month, the
# notes page opened, a find over the notes and one over the diary that find nothing, the
# schedule window, the save at hiding, the restore, and the reload at a restore after
# another program replaced DIARY.DAT, each restore once by a second start (which hands
# over to the running program) and once by a click on the tray icon. Prints the longest
# pause of each moment by each probe; our goal is none over 16 ms (none over 50 ms with
# one core kept busy:
# PAUSES_BUSY=1 keeps one busy for the whole run). Runs under its own Xvfb with a tray
# host; build first:
#   cmake --build build --target quimb95 e2e_x_close ping_probe
#   bash bench/pauses.sh build [entries] [notes MB]
# PAUSES_KEEP=folder keeps the program's log and the outside probe's there.
set -euo pipefail
if [ -z "${PAUSES_UNDER_XVFB:-}" ]; then
    PAUSES_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
entries=${2:-100000}
megabytes=${3:-50}
export QUIMB95="$build/quimb95" E2E_X_CLOSE="$build/e2e_x_close"
source "$here/../tests/e2e/lib.sh"
source "$here/make_data.sh"
e2e_expect_boxes  # the finds that find nothing say so in a box, which the script closes
e2e_setup
tray_start
make_diary "$entries" DIARY.DAT
make_notes "$megabytes" NOTES.DAT
cp DIARY.DAT "$E2E_DIR/other.dat"
# A third version for the second reload: one entry's text differs.
sed '0,/Entry number 5 of/s//Entry number 5 in/' DIARY.DAT >"$E2E_DIR/other2.dat"
export QUIMB95_PAUSE_LOG=1

if [ -n "${PAUSES_BUSY:-}" ]; then
    # One core kept busy by another program for the whole run.
    (while :; do :; done) &
    E2E_PIDS+=("$!")
fi

# The harness's look for a window (processes and X queries every 50 ms) competes with the
# program for the processor and the X server: where a moment makes a window appear or go,
# it starts looking once the moment is over.
settled_window() {
    sleep 1
    wait_window "$@"
}
settled_gone() {
    sleep 1
    wait_window_gone "$@"
}
uptime_now() { awk '{ print $1 }' /proc/uptime; }
marks=()
mark() { marks+=("$1|$(uptime_now)"); }
key() { xdotool key --clearmodifiers "$@"; }
# A find that finds nothing: its text, Enter, and the box that says so closed.
find_nothing() {
    key ctrl+f
    wait_window 'TRAZI\?' 5 >/dev/null
    sleep 0.5
    xdotool type --delay 20 "qqzzqq"
    sleep 0.5
    key Return
    box=$(settled_window PORUKA 10)
    sleep 0.5
    xdotool windowfocus --sync "$box"
    key Return
    wait_window_gone PORUKA 5
    find=$(wait_window 'TRAZI\?' 5)
    xdotool windowfocus --sync "$find"
    key Escape
    wait_window_gone 'TRAZI\?' 5
}

# Five seconds before a new month: the change of month comes soon after the start.
E2E_FAKETIME="2025-03-31 23:59:55" quimb_start
main=$(wait_window Quimb95 30)
"$build/ping_probe" "$main" >"$E2E_DIR/ping.log" 2>&1 &
E2E_PIDS+=("$!")
sleep 1
mark "change of month"
sleep 8
xdotool windowfocus --sync "$main"
mark "notes page"
key ctrl+Tab
sleep 2
mark "find in notes, none"
find_nothing
sleep 1
xdotool windowfocus --sync "$main"
key ctrl+shift+Tab
sleep 2
mark "diary find, none"
find_nothing
sleep 1
xdotool windowfocus --sync "$main"
mark "schedule window"
key ctrl+s
sched=$(settled_window Schedule 10)
sleep 1
close_window "$sched"
settled_gone Schedule 5
sleep 1
# The main window hidden by its close box (a save), and brought back by `restore_by`.
hide_main() {
    close_window "$main"
    settled_gone Quimb95 30
    sleep 1
}
second_start() { "$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1; }
tray_click() { xdotool mousemove --window "$icon" 8 8 click 1; }
restore_by() {
    "$1"
    main=$(settled_window Quimb95 30)
    sleep "$2"
}
mark "save at hiding"
hide_main
mark "restore"
restore_by second_start 1
mark "hide again"
hide_main
cp "$E2E_DIR/other.dat" DIARY.DAT  # another program writes the diary meanwhile
mark "reload at restore"
restore_by second_start 2
# The same two restores by a click on the tray icon, as most users restore: no second
# program starts beside the window then.
icon=$(tray_icon_window)
mark "hide again"
hide_main
mark "restore, tray icon"
restore_by tray_click 1
mark "hide again"
hide_main
cp "$E2E_DIR/other2.dat" DIARY.DAT
mark "reload, tray icon"
restore_by tray_click 2
mark "end"

echo "$(stat -c %s DIARY.DAT) bytes of diary ($entries entries), $(stat -c %s NOTES.DAT) bytes of notes;" \
    "load: $(cut -d ' ' -f 1-3 /proc/loadavg)${PAUSES_BUSY:+, one core kept busy}"
if [ -n "${PAUSES_KEEP:-}" ]; then
    mkdir -p "$PAUSES_KEEP"
    cp "$E2E_DIR/quimb.log" "$E2E_DIR/ping.log" "$PAUSES_KEEP/"
    printf '%s\n' "${marks[@]}" >"$PAUSES_KEEP/marks"
fi
# The pauses of one log between two moments, longest first (field: what to print).
pauses_in() {
    awk -v s="$2" -v e="$3" -v f="$4" '$2 == "pause" && $4 >= s && $4 < e { print $f }' "$1" |
        sort -rn | tr '\n' ' '
}
# own: the program's probe, wall time; cpu: the window thread's processor time within those
# pauses (ours to cut; the rest of a pause is the thread waiting for a processor); ping: the
# outside probe.
printf '%-22s %8s %8s %8s  %s\n' "moment" "own (ms)" "cpu" "ping" "all over 10 ms: own / ping"
for ((i = 0; i + 1 < ${#marks[@]}; i++)); do
    name=${marks[i]%|*} start=${marks[i]#*|} end=${marks[i + 1]#*|}
    own=$(pauses_in "$E2E_DIR/quimb.log" "$start" "$end" 3)
    cpu=$(pauses_in "$E2E_DIR/quimb.log" "$start" "$end" 6)
    ping=$(pauses_in "$E2E_DIR/ping.log" "$start" "$end" 3)
    longestOwn=${own%% *} longestCpu=${cpu%% *} longestPing=${ping%% *}
    printf '%-22s %8s %8s %8s  %s/ %s\n' "$name" "${longestOwn:--}" "${longestCpu:--}" \
        "${longestPing:--}" "$own" "$ping"
done
