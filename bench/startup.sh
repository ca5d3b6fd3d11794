#!/usr/bin/env bash
# Start-up of quimb95 beside a bare Qt Widgets window (bench/bare_window.cpp): time from
# the exec to the main window mapped by the X server and to its first paint, and resident
# memory once idle; the ratios are of the times to the window mapped.
# quimb95 runs in an empty working directory, with 20,000 diary entries and 10 MB of notes,
# and with 100,000 entries and 50 MB of notes (each diary with the DIARY.UID of a user of a
# calendar folder, ~14 MB at 100,000 entries), and in an empty directory once more under a
# language it has a translation for (Serbian); the ratios are printed beside our goals. Runs under its own Xvfb; build first (the shipped configuration, RelWithDebInfo):
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build --target quimb95 bare_window start_clock make_uid_file
#   bash bench/startup.sh build [runs]
set -euo pipefail
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
if [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
    STARTUP_UNDER_XVFB=1 exec bash "$(dirname "$0")/../tests/e2e/x_display.sh" "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
quimb="$build/quimb95"
bare="$build/bare_window"
clock="$build/start_clock"
uids="$build/make_uid_file"
[ -x "$quimb" ] && [ -x "$bare" ] && [ -x "$clock" ] && [ -x "$uids" ] ||
    { echo "build quimb95, bare_window, start_clock and make_uid_file in $build first" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DBUS_SESSION_BUS_ADDRESS
export QUIMB95_STARTUP_LOG=1

source "$(dirname "$0")/make_data.sh"
make_diary 20000 "$tmp/diary20k"
make_notes 10 "$tmp/notes10"
make_diary 100000 "$tmp/diary100k"
make_notes 50 "$tmp/notes50"
make_uid "$uids" "$tmp/diary20k" "$tmp/uid20k"
make_uid "$uids" "$tmp/diary100k" "$tmp/uid100k"
data_bytes() { echo $(($(stat -c %s "$1") + $(stat -c %s "$2") + $(stat -c %s "$3"))); }
bytes_mid=$(data_bytes "$tmp/diary20k" "$tmp/uid20k" "$tmp/notes10")
bytes_large=$(data_bytes "$tmp/diary100k" "$tmp/uid100k" "$tmp/notes50")

# One start: prints "<µs to the window mapped> <µs to its first paint> <rss kB after idling>",
# the clock started at the exec by bench/start_clock.
one_start() {
    local program=$1 data=$2 work="$tmp/work" lang=${4:-$LANG}
    rm -rf "$work" "$tmp/config" "$tmp/runtime"
    mkdir -p "$work" "$tmp/config" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    if [ -n "$data" ]; then
        cp "$tmp/diary$data" "$work/DIARY.DAT"
        cp "$tmp/uid$data" "$work/DIARY.UID"
        cp "$tmp/notes$3" "$work/NOTES.DAT"
        # Written out before the clock starts: a user's files are not 75 MB of fresh
        # writes that the kernel flushes while the program starts.
        sync "$work/DIARY.DAT" "$work/DIARY.UID" "$work/NOTES.DAT"
    fi
    LANG=$lang XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
        "$clock" "$work" 2 "$program"
}

# Interleaved runs, so that a slow moment of the machine touches every case alike.
declare -A maps times rsses
# The bare window starts twice a round: its second start against its first shows how far
# this sitting's ratios move when nothing differs.
cases=(bare empty serbian mid large again)
for ((r = 0; r < runs; r++)); do
    for c in "${cases[@]}"; do
        case $c in
            bare | again) result=$(one_start "$bare" "") ;;
            empty) result=$(one_start "$quimb" "") ;;
            serbian) result=$(one_start "$quimb" "" "" sr_RS.UTF-8@latin) ;;
            mid) result=$(one_start "$quimb" 20k 10) ;;
            large) result=$(one_start "$quimb" 100k 50) ;;
        esac
        read -r map paint rss <<<"$result"
        maps[$c]+="$map "
        times[$c]+="$paint "
        rsses[$c]+="$rss "
    done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
minimum() { tr ' ' '\n' | grep -v '^$' | sort -n | head -n 1; }

printf '%-34s %10s %10s %10s %10s %8s\n' "case ($runs runs each)" "mapped ms" "min" \
    "painted ms" "min" "RSS MiB"
for c in "${cases[@]}"; do
    m_med=$(echo "${maps[$c]}" | median)
    m_min=$(echo "${maps[$c]}" | minimum)
    t_med=$(echo "${times[$c]}" | median)
    t_min=$(echo "${times[$c]}" | minimum)
    rss=$(echo "${rsses[$c]}" | median)
    case $c in
        bare) label="bare Qt window" ;;
        empty) label="quimb95, empty directory" ;;
        serbian) label="quimb95, empty, in Serbian" ;;
        mid) label="quimb95, 20,000 entries + 10 MB" ;;
        large) label="quimb95, 100,000 entries + 50 MB" ;;
        again) label="bare Qt window, again" ;;
    esac
    printf '%-34s %10.1f %10.1f %10.1f %10.1f %8.1f\n' "$label" "$(calc "$m_med / 1000")" \
        "$(calc "$m_min / 1000")" "$(calc "$t_med / 1000")" "$(calc "$t_min / 1000")" \
        "$(calc "$rss / 1024")"
    declare "med_$c=$m_med" "rss_$c=$rss"
done
echo
ratio() { calc "$1 / $2"; }
# Each round's start against the bare window's start of the same round, so that a slow
# spell of the machine, which moves both, cancels out: the median of those ratios.
ratios() {
    paste <(echo "${maps[$1]}" | tr ' ' '\n' | grep -v '^$') \
        <(echo "${maps[bare]}" | tr ' ' '\n' | grep -v '^$') |
        awk '{ print $1 / $2 }'
}
paired() { ratios "$1" | median; }
# The middle half of the rounds' ratios: how far one sitting's median can be trusted.
quartiles() {
    ratios "$1" | sort -n | awk '{ v[NR] = $1 }
        END { printf "%.2f-%.2f", v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)] }'
}
printf '%-34s %13s %16s %12s %s\n' "start / bare window" "of medians" "paired, median" \
    "middle half" "goal"
printf '%-34s %13.2f %16.2f %12s %s\n' "empty folder" "$(ratio "$med_empty" "$med_bare")" \
    "$(paired empty)" "$(quartiles empty)" "at most 1.05"
printf '%-34s %13.2f %16.2f %12s %s\n' "empty folder, in Serbian" \
    "$(ratio "$med_serbian" "$med_bare")" "$(paired serbian)" "$(quartiles serbian)" "at most 1.05"
printf '%-34s %13.2f %16.2f %12s %s\n' "20,000 + 10 MB" "$(ratio "$med_mid" "$med_bare")" \
    "$(paired mid)" "$(quartiles mid)" "at most 1.10"
printf '%-34s %13.2f %16.2f %12s %s\n' "100,000 + 50 MB" "$(ratio "$med_large" "$med_bare")" \
    "$(paired large)" "$(quartiles large)" "at most 1.25"
printf '%-34s %13.2f %16.2f %12s %s\n' "bare window against itself" \
    "$(ratio "$med_again" "$med_bare")" "$(paired again)" "$(quartiles again)" \
    "1.00: what noise alone gives"
echo
printf 'RSS, empty program / bare:        %.2f (goal at most 1.15)\n' "$(ratio "$rss_empty" "$rss_bare")"
printf 'RSS per byte of data, 20k + 10 MB: %.2f (goal at most 1.2)\n' \
    "$(calc "($rss_mid - $rss_empty) * 1024 / $bytes_mid")"
printf 'RSS per byte of data, 100k + 50 MB: %.2f (goal at most 1.2)\n' \
    "$(calc "($rss_large - $rss_empty) * 1024 / $bytes_large")"
