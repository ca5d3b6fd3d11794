#!/usr/bin/env bash
# From the key to the schedule window's drawn list, in the real program on a DIARY.DAT of
# 20,000 alarms spread over the diary's window: Ctrl+S on the day page (the boxes as at
# start: the alarms up to today), then Alt+L in the list ("DOLAZNI AL.": every box on, all
# 20,000 listed). Two times for each: from the key's arrival in the program to the first
# paint of the list after it, and from just before xdotool is started (so xdotool's own
# start is in it). Runs under its own Xvfb; build first (Release):
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release && cmake --build build-release --target quimb95
#   bash bench/schedule_shown.sh build-release [runs]
set -euo pipefail
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
if [ -z "${SHOWN_UNDER_XVFB:-}" ]; then
    SHOWN_UNDER_XVFB=1 exec bash "$(dirname "$0")/../tests/e2e/x_display.sh" "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
quimb="$build/quimb95"
[ -x "$quimb" ] || { echo "build quimb95 in $build first" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DBUS_SESSION_BUS_ADDRESS
export QUIMB95_STARTUP_LOG=1 QT_QPA_PLATFORM=xcb

# 20,000 alarms: about 52 on each of the 384 days of the ring, with times and texts.
awk 'BEGIN {
    n = 0
    for (s = 0; s < 384; s++) {
        for (i = 0; i < 53 && n < 20000; i++) {
            printf "01%02d%02dEntry number %d of the big diary, with some words\r\n", (i % 24), (i % 60), n
            n++
        }
        printf "\377\r\n"
    }
}' >"$tmp/DIARY.DAT"

now_ns() { date +%s%N; }
# The first "<what> <ns>" line in the log at or after $3 (ns); waits up to 5 s.
logged_after() {
    local log=$1 what=$2 since=$3 t
    for _ in $(seq 1 500); do
        t=$(sed -n "s/.*quimb95: $what \([0-9]*\).*/\1/p" "$log" | awk -v s="$since" '$1 >= s { print; exit }')
        [ -n "$t" ] && { echo "$t"; return 0; }
        sleep 0.01
    done
    echo "nothing logged: $what" >&2
    return 1
}
# Key to paint and xdotool to paint, in microseconds, for one key.
measure() {
    local log=$1 key=$2 t0 k p
    t0=$(now_ns)
    xdotool key "$key"
    p=$(logged_after "$log" "schedule paint" "$t0")
    k=$(logged_after "$log" key "$t0")
    echo "$(((p - k) / 1000)) $(((p - t0) / 1000))"
}

one_run() {
    local work="$tmp/work" log="$tmp/log"
    rm -rf "$work" "$tmp/config" "$tmp/runtime"
    mkdir -p "$work" "$tmp/config" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    cp "$tmp/DIARY.DAT" "$work/"
    : >"$log"
    (cd "$work" && XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" exec "$quimb" -NOTRAY 2>"$log") &
    local pid=$! main
    for _ in $(seq 1 500); do
        main=$(xdotool search --onlyvisible --maxdepth 1 --name '^Quimb95$' 2>/dev/null | head -n 1) || true
        [ -n "$main" ] && break
        sleep 0.01
    done
    # The first tick gives the diary its today; it records the month in the settings.
    for _ in $(seq 1 1000); do
        grep -qs '^Month=' "$tmp/config/Pellatine Labs/Quimb95.ini" && break
        sleep 0.01
    done
    xdotool windowfocus --sync "$main"
    sleep 0.3
    local shown all
    shown=$(measure "$log" ctrl+s)
    sleep 0.5
    all=$(measure "$log" alt+l)
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$shown $all"
}

declare -a col=("" "" "" "")
for ((r = 0; r < runs; r++)); do
    read -r a b c d <<<"$(one_run)"
    col[0]+="$a " col[1]+="$b " col[2]+="$c " col[3]+="$d "
done
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
maximum() { tr ' ' '\n' | grep -v '^$' | sort -n | tail -n 1; }
ms() { calc "$1 / 1000"; }
printf '%-46s %16s %16s\n' "($runs runs) median / max ms" "key to paint" "xdotool to paint"
row() {
    printf '%-46s %7.1f / %6.1f %7.1f / %6.1f\n' "$1" \
        "$(ms "$(echo "${col[$2]}" | median)")" "$(ms "$(echo "${col[$2]}" | maximum)")" \
        "$(ms "$(echo "${col[$3]}" | median)")" "$(ms "$(echo "${col[$3]}" | maximum)")"
}
row "Ctrl+S on the day page, boxes as at start" 0 1
row "Alt+L in the list: every box on, 20,000 rows" 2 3
echo "target: the window shown within 50 ms of the key"
