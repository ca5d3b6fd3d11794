#!/usr/bin/env bash
# Idle cost of quimb95: CPU time over a minute with the window shown, then a minute
# hidden in the tray (a real tray: trayer), read from /proc; its resident memory; and a
# check that it started no helper processes. For scale, the same minute of a bare Qt
# window whose timer fires every second and does nothing (bench/bare_window.cpp): what
# waking once a second costs on this machine before any work of ours. Runs under its
# own Xvfb. Build first (RelWithDebInfo: quimb95, bare_window, e2e_x_close), then:
#   bash bench/idle_cost.sh build [seconds]
# With IDLE_ETC_WRITES=n (and /etc writable: a scratch file there, removed at the end) a
# third minute, still hidden, has a file in /etc written n times a second, as a password
# change or a package install would: none of that is the zone, so it should cost nothing.
# IDLE_SYNC_ENTRIES=20000 keeps a diary of that many entries in step with a calendar folder.
set -euo pipefail
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
if [ -z "${IDLE_UNDER_XVFB:-}" ]; then
    IDLE_UNDER_XVFB=1 exec bash "$(dirname "$0")/../tests/e2e/x_display.sh" "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)
seconds=${2:-60}
quimb="$build/quimb95"
close="$build/e2e_x_close"
[ -x "$quimb" ] || { echo "build quimb95 in $build first" >&2; exit 1; }

tmp=$(mktemp -d)
pids=()
etc_scratch=/etc/quimb95-idle-bench.$$
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$tmp" "$etc_scratch"' EXIT
mkdir -p "$tmp/work" "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
unset DBUS_SESSION_BUS_ADDRESS
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
# With IDLE_SYNC_ENTRIES=n the diary holds n entries kept in step with a calendar folder:
# the hide writes the folder (n files), and the hidden minute is the folder watch's idle.
if [ "${IDLE_SYNC_ENTRIES:-0}" -gt 0 ]; then
    source "$(dirname "$0")/make_data.sh"
    make_diary "$IDLE_SYNC_ENTRIES" "$tmp/work/DIARY.DAT"
    mkdir -p "$tmp/config/Pellatine Labs" "$tmp/vdir"
    printf '[All]\nSyncFolder=%s\n' "$tmp/vdir" >"$tmp/config/Pellatine Labs/Quimb95.ini"
fi

trayer --edge top --align right --widthtype request --height 24 --SetDockType true >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 1 100); do xdotool search --class trayer >/dev/null 2>&1 && break; sleep 0.05; done

(cd "$tmp/work" && exec "$quimb" >"$tmp/log" 2>&1) &
pid=$!
pids+=("$pid")
bare="$build/bare_window"
main=""
for _ in $(seq 1 200); do
    main=$(xdotool search --onlyvisible --maxdepth 1 --name '^Quimb95$' 2>/dev/null | head -n 1) && [ -n "$main" ] && break
    sleep 0.05
done
[ -n "$main" ] || { echo "the window did not appear" >&2; exit 1; }
# Let the start settle, and the toolkit's pooled worker threads expire (30 s idle): a
# thread that ends within a measured minute takes its time out of the sum below.
sleep 35

ticks=$(getconf CLK_TCK)
# CPU time of all the process's threads: user + system from stat (in clock ticks) and the
# scheduler's own nanosecond account.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

measure() {
    local label=$1 t0 n0 t1 n1
    t0=$(cpu_ticks)
    n0=$(cpu_ns)
    sleep "$seconds"
    t1=$(cpu_ticks)
    n1=$(cpu_ns)
    printf '%-8s %3d s: %8.2f ms CPU (schedstat), %5d ms (stat), RSS %6.1f MiB\n' "$label" "$seconds" \
        "$(calc "($n1 - $n0) / 1000000")" "$(((t1 - t0) * 1000 / ticks))" \
        "$(calc "$(rss_kb) / 1024")"
}

echo "quimb95 idle cost (goal: at most 1 ms CPU a minute hidden in the tray, no alarm waiting)"
measure shown
if [ -x "$close" ]; then
    "$close" "$main"
    # The hide's save written and reported, and the first tick after the hide past (it
    # decides how the hidden program sleeps): a steady hidden minute is measured.
    sleep $((60 - 10#$(date +%S) + 5))
    [ "${IDLE_SYNC_ENTRIES:-0}" -gt 0 ] && echo "calendar folder: $(find "$tmp/vdir" -name '*.ics' | wc -l) events"
    measure hidden
    writes=${IDLE_ETC_WRITES:-0}
    if [ "$writes" -gt 0 ] && : 2>/dev/null >"$etc_scratch"; then
        (while :; do
            printf 'x' >"$etc_scratch"
            sleep "$(calc "1 / $writes")"
        done) &
        writer=$!
        pids+=("$writer")
        measure "hidden, $writes writes/s in /etc"
        kill -KILL "$writer"
        wait "$writer" 2>/dev/null || true
    elif [ "$writes" -gt 0 ]; then
        echo "writes in /etc: skipped (/etc not writable)"
    fi
else
    echo "hidden: skipped (build e2e_x_close to close the window)"
fi
children=$( (pgrep -P "$pid" || true) | wc -l)
threads=$(ls /proc/"$pid"/task | wc -l)
echo "helper processes: $children, threads: $threads"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true

if [ -x "$bare" ]; then
    BARE_WINDOW_TICK=1 "$bare" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep 3
    echo "for scale: a bare Qt window with an empty one-second timer"
    measure bare
fi
