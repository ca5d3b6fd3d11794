#!/usr/bin/env bash
# Pauses of the window's thread with a large diary and notes book (100,000 entries and
# 50 MB by default): the program runs with its pause probe (QUIMB95_PAUSE_LOG, a heartbeat
# every 5 ms) and this script walks it through the moments that touch all the data: the
# change of month, the save at hiding, the restore, and the reload at a restore after
# another program replaced DIARY.DAT. Prints the longest pause of each moment; our goal is
# none over 50 ms. Runs under its own Xvfb with a tray host; build first:
#   cmake --build build --target quimb95 e2e_x_close
#   bash bench/pauses.sh build [entries] [notes MB]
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
e2e_setup
tray_start
make_diary "$entries" DIARY.DAT
make_notes "$megabytes" NOTES.DAT
cp DIARY.DAT "$E2E_DIR/other.dat"
export QUIMB95_PAUSE_LOG=1

uptime_now() { awk '{ print $1 }' /proc/uptime; }
marks=()
mark() { marks+=("$1 $(uptime_now)"); }

# Five seconds before a new month: the change of month comes soon after the start.
E2E_FAKETIME="2025-03-31 23:59:55" quimb_start
main=$(wait_window Quimb95 30)
sleep 1
mark "change of month"
sleep 8
mark "save at hiding"
close_window "$main"
wait_window_gone Quimb95 30
sleep 1
mark "restore"
"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1
main=$(wait_window Quimb95 30)
sleep 1
mark "hide again"
close_window "$main"
wait_window_gone Quimb95 30
sleep 1
cp "$E2E_DIR/other.dat" DIARY.DAT  # another program writes the diary meanwhile
mark "reload at restore"
"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1
main=$(wait_window Quimb95 30)
sleep 2
mark "end"

echo "$(stat -c %s DIARY.DAT) bytes of diary ($entries entries), $(stat -c %s NOTES.DAT) bytes of notes"
printf '%-22s %14s %s\n' "moment" "longest (ms)" "all pauses over 20 ms"
for ((i = 0; i + 1 < ${#marks[@]}; i++)); do
    read -r -a from <<<"${marks[i]}"
    read -r -a to <<<"${marks[i + 1]}"
    name="${from[*]:0:${#from[@]}-1}"
    start=${from[-1]} end=${to[-1]}
    pauses=$(awk -v s="$start" -v e="$end" '$2 == "pause" && $4 >= s && $4 < e { print $3 }' \
        "$E2E_DIR/quimb.log" | tr '\n' ' ')
    longest=$(echo "$pauses" | tr ' ' '\n' | sort -n | tail -n 1)
    printf '%-22s %14s %s\n' "$name" "${longest:-none}" "$pauses"
done
