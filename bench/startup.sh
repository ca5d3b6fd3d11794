#!/usr/bin/env bash
# Start-up of quimb95 beside a bare Qt Widgets window (bench/bare_window.cpp): time from
# the process start to the main window's first paint, and resident memory once idle.
# quimb95 runs once in an empty working directory and once with a DIARY.DAT of 20,000
# entries. Runs under its own Xvfb; build first (the shipped configuration, RelWithDebInfo):
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build --target quimb95 bare_window
#   bash bench/startup.sh build [runs]
set -euo pipefail
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
if [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
    STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
quimb="$build/quimb95"
bare="$build/bare_window"
[ -x "$quimb" ] && [ -x "$bare" ] || { echo "build quimb95 and bare_window in $build first" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DBUS_SESSION_BUS_ADDRESS
export QUIMB95_STARTUP_LOG=1

# 20,000 entries: about 52 on each of the 384 days of the ring, with times and texts.
big="$tmp/DIARY.DAT"
awk 'BEGIN {
    n = 0
    for (s = 0; s < 384; s++) {
        for (i = 0; i < 53 && n < 20000; i++) {
            printf "0%d%02d%02dEntry number %d of the big diary, with some words\r\n", (i % 4), (i % 24), (i % 60), n
            n++
        }
        printf "\377\r\n"
    }
}' >"$big"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# One start: prints "<ms to first paint> <rss kB after idling>".
one_start() {
    local program=$1 data=$2 work="$tmp/work" log="$tmp/log"
    rm -rf "$work" "$tmp/config" "$tmp/runtime"
    mkdir -p "$work" "$tmp/config" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    [ -n "$data" ] && cp "$data" "$work/DIARY.DAT"
    : >"$log"
    local start pid painted=""
    start=$(date +%s%N)
    (cd "$work" && XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" exec "$program" 2>"$log") &
    pid=$!
    for _ in $(seq 1 400); do
        painted=$(sed -n 's/.*first paint \([0-9]*\).*/\1/p' "$log")
        [ -n "$painted" ] && break
        sleep 0.01
    done
    sleep 2
    local rss
    rss=$(rss_kb "$pid")
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$painted" ] || { echo "no first paint from $program" >&2; exit 1; }
    echo "$(((painted - start) / 1000)) $rss"
}

# Interleaved runs, so that a slow moment of the machine touches every case alike.
declare -A times rsses
cases=(bare empty big)
for ((r = 0; r < runs; r++)); do
    for c in "${cases[@]}"; do
        case $c in
            bare) result=$(one_start "$bare" "") ;;
            empty) result=$(one_start "$quimb" "") ;;
            big) result=$(one_start "$quimb" "$big") ;;
        esac
        times[$c]+="${result% *} "
        rsses[$c]+="${result#* } "
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
minimum() { tr ' ' '\n' | grep -v '^$' | sort -n | head -n 1; }

printf '%-34s %12s %12s %12s\n' "case ($runs runs each)" "median ms" "min ms" "RSS MiB"
for c in "${cases[@]}"; do
    t_med=$(echo "${times[$c]}" | median)
    t_min=$(echo "${times[$c]}" | minimum)
    rss=$(echo "${rsses[$c]}" | median)
    case $c in
        bare) label="bare Qt window" ;;
        empty) label="quimb95, empty directory" ;;
        big) label="quimb95, DIARY.DAT 20,000 entries" ;;
    esac
    printf '%-34s %12.1f %12.1f %12.1f\n' "$label" "$(calc "$t_med / 1000")" \
        "$(calc "$t_min / 1000")" "$(calc "$rss / 1024")"
    declare "med_$c=$t_med" "rss_$c=$rss"
done
echo
printf 'empty start / bare window:      %.2f (target at most 1.25)\n' "$(calc "$med_empty / $med_bare")"
printf 'data cost / empty start:        %.1f %% (target under 10 %%)\n' \
    "$(calc "($med_big - $med_empty) * 100 / $med_empty")"
printf 'idle RSS quimb95 / bare window: %.2f (target at most 1.25)\n' "$(calc "$rss_empty / $rss_bare")"
