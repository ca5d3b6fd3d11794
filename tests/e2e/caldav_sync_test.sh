# The diary kept in step with a real calendar server through its calendar folder (a vdir):
# Radicale on the loopback address with a scratch storage and no authentication (any
# password; each user owns the collections under its name), and
# vdirsyncer syncing the folder with its collection. An entry typed in the program reaches
# the server; an event put on the server reaches the diary on its day; edits of different
# entries on each side both stay; the same entry edited on both sides keeps both versions;
# a deletion on the server removes the entry; a re-sort of a day changes no UID and
# duplicates nothing.
# e2e-timeout: 240
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the conflict is told in a box, which the test reads and closes
tray_start
for tool in radicale vdirsyncer curl; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/packages.txt)"
done
/usr/bin/python3 -c 'import icalendar' || e2e_fail "python3-icalendar is not installed"

vdir="$E2E_DIR/vdir"
store="$E2E_DIR/radicale"
mkdir -p "$vdir" "$store" "$E2E_DIR/vstatus"

# The server, on a free port of the loopback address (another may take the port between
# the look and the start: then it tries another).
for try in 1 2 3; do
    port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat >"$E2E_DIR/radicale.conf" <<CONF
[server]
hosts = 127.0.0.1:$port
[auth]
type = none
[rights]
type = owner_only
[storage]
filesystem_folder = $store
[logging]
level = warning
CONF
    radicale --config "$E2E_DIR/radicale.conf" >>"$E2E_DIR/radicale.log" 2>&1 &
    radicale_pid=$!
    E2E_PIDS+=("$radicale_pid")
    if e2e_wait_until 30 curl -s -o /dev/null "http://127.0.0.1:$port/"; then break; fi
    kill "$radicale_pid" 2>/dev/null || true
    [ "$try" -lt 3 ] || e2e_fail "Radicale did not start: $(cat "$E2E_DIR/radicale.log")"
done
base="http://127.0.0.1:$port/user/diary/"
curl -sf -u user:x -X MKCALENDAR "$base" >/dev/null || e2e_fail "MKCALENDAR"

cat >"$E2E_DIR/vdirsyncer.conf" <<CONF
[general]
status_path = "$E2E_DIR/vstatus/"

[pair diary]
a = "folder"
b = "server"
collections = null

[storage folder]
type = "filesystem"
path = "$vdir/"
fileext = ".ics"

[storage server]
type = "caldav"
url = "$base"
username = "user"
password = "x"
CONF
sync() {
    vdirsyncer -c "$E2E_DIR/vdirsyncer.conf" sync >>"$E2E_DIR/vdirsyncer.log" 2>&1 ||
        e2e_fail "vdirsyncer sync: $(tail -20 "$E2E_DIR/vdirsyncer.log")"
}
vdirsyncer -c "$E2E_DIR/vdirsyncer.conf" discover >>"$E2E_DIR/vdirsyncer.log" 2>&1 </dev/null ||
    e2e_fail "vdirsyncer discover: $(cat "$E2E_DIR/vdirsyncer.log")"

# The server's events, one file each in its storage.
server_files() { find "$store" -name '*.ics' -type f -not -path '*/.Radicale.cache/*'; }
server_has() { cat $(server_files) /dev/null | tr -d '\r' | grep -q -F "SUMMARY:$1"; }
server_href() { basename "$(grep -l -F "SUMMARY:$1" $(server_files) | head -1)"; }
put_event() {  # href, uid, start (local yyyymmddThhmmss), summary, sequence
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//A phone//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20250101T000000Z\r\nSEQUENCE:%s\r\nDTSTART:%s\r\nSUMMARY:%s\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT5M\r\nDESCRIPTION:%s\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
        "$2" "$5" "$3" "$4" "$4" >"$E2E_DIR/event.ics"
    curl -sf -u user:x -X PUT -H 'Content-Type: text/calendar; charset=utf-8' --data-binary @"$E2E_DIR/event.ics" \
        "$base$1" >/dev/null || e2e_fail "PUT $1"
}
# The entry lines of one day of DIARY.DAT.
day_lines() {  # month, day
    local slot=$((($1 - 1) * 32 + $2 - 1))
    tr -d '\r' <DIARY.DAT | awk -v slot="$slot" '/^\377/ { s++; next } s == slot'
}
vdir_count() { find "$vdir" -maxdepth 1 -name '*.ics' | wc -l; }
vdir_holds() { [ "$(vdir_count)" -eq "$1" ]; }
hide() {
    close_window "$1"
    wait_window_gone Quimb95
}
stop() {  # the program ends, writing its files
    kill -TERM "$QUIMB_PID"
    quimb_wait_exit
}
# Starts the program and types over the text of row 1 of today's page: from the page
# tabs past the calendar, its two month arrows and the five buttons into the grid's text
# column. The window goes to $main.
start_and_type() {
    quimb_start
    main=$(wait_window Quimb95)
    e2e_wait_until 10 grep -q "^Month=" "$SETTINGS" || e2e_fail "no first tick"
    sleep 0.5
    xdotool windowfocus --sync "$main"
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    xdotool type --delay 10 "$1"
    xdotool key Return
}
diary_has() { tr -d '\r' <DIARY.DAT | grep -q "$1"; }

month=$((10#$(date +%m))) day=$((10#$(date +%d)))
later=$(date -d '+2 days' +%Y%m%d)
later_month=$((10#${later:4:2})) later_day=$((10#${later:6:2}))
# Another day of the window holds two entries in the order a hand-made file may have.
other=$(date -d '+3 days' +%Y%m%d)
other_month=$((10#${other:4:2})) other_day=$((10#${other:6:2}))
write_diary "$other_month" "$other_day" '001200Lunch' '000800Breakfast'
mkdir -p "$(dirname "$SETTINGS")"
printf '[All]\nSyncFolder=%s\n' "$vdir" >"$SETTINGS"

# 1. An entry typed in the program reaches the server.
start_and_type "Dentist at nine"
hide "$main"
e2e_wait_until 10 vdir_holds 3 || e2e_fail "the vdir holds $(vdir_count) files, not 3"
sync
server_has "Dentist at nine" || e2e_fail "the typed entry did not reach the server"
server_has "Lunch" && server_has "Breakfast" || e2e_fail "the other day's entries did not reach the server"

# 2. An event put on the server reaches the diary on its day (hidden: saved at once).
put_event phone-1.ics phone-1@example.org "${later}T143000" "Phone call" 1
sync
e2e_wait_until 15 diary_has '^011430Phone call$' || e2e_fail "the server's event did not reach DIARY.DAT"
day_lines "$later_month" "$later_day" | grep -qx '011430Phone call' ||
    e2e_fail "on the wrong day: $(tr -d '\r' <DIARY.DAT | grep -a -n Phone)"
stop

# 3. Different entries edited on each side (after a restart): both edits stay.
start_and_type "Dentist at ten"
hide "$main"
e2e_wait_until 10 bash -c 'cat "$0"/*.ics | grep -q "Dentist at ten"' "$vdir" ||
    e2e_fail "the edit did not reach the vdir"
put_event "$(server_href 'Phone call')" phone-1@example.org "${later}T150000" "Phone call moved" 2
sync
server_has "Dentist at ten" || e2e_fail "the diary's edit did not reach the server"
e2e_wait_until 15 diary_has '^011500Phone call moved$' || e2e_fail "the server's edit did not reach DIARY.DAT"
diary_has 'Dentist at ten' || e2e_fail "the diary's edit was lost"
stop

# 4. The same entry edited on both sides: the diary keeps its own and adds the other.
dentist_uid=$(grep -l 'Dentist at ten' "$vdir"/*.ics | xargs -r grep -h '^UID:' | tr -d '\r' | cut -d: -f2-)
[ -n "$dentist_uid" ] || e2e_fail "no UID for the dentist's event"
start_and_type "Dentist at eleven"
put_event "$(server_href 'Dentist at ten')" "$dentist_uid" "$(date +%Y%m%d)T091500" "Dentist by phone" 5
sync
box=$(wait_window PORUKA 20)
close_window "$box"
wait_window_gone PORUKA
hide "$main"
e2e_wait_until 10 bash -c 'cat "$0"/*.ics | grep -q "Dentist at eleven"' "$vdir" ||
    e2e_fail "ours did not reach the vdir"
sync
server_has "Dentist at eleven" || e2e_fail "the diary's version is not on the server"
server_has "(!) Dentist by phone" || e2e_fail "the server's version was lost: $(cat $(server_files) | grep SUMMARY)"
today_lines=$(day_lines "$month" "$day")
echo "$today_lines" | grep -q 'Dentist at eleven' && echo "$today_lines" | grep -q '(!) Dentist by phone' ||
    e2e_fail "both versions are not in the diary: $today_lines"

# 5. A deletion on the server removes the entry.
curl -sf -u user:x -X DELETE "$base$(server_href 'Phone call moved')" >/dev/null || e2e_fail "DELETE"
sync
e2e_wait_until 15 bash -c '! tr -d "\r" <DIARY.DAT | grep -q "Phone call"' ||
    e2e_fail "the entry removed on the server is still in DIARY.DAT"
stop

# 6. Another program re-sorts a day while Quimb95 is not running: no UID changes and no
# file is written again.
before=$(cd "$vdir" && ls -i -- *.ics | sort)
slot=$(((other_month - 1) * 32 + other_day - 1))
tr -d '\r' <DIARY.DAT | awk -v slot="$slot" '
    /^\377/ { if (s == slot) for (i = n; i >= 1; i--) print kept[i]; print; s++; next }
    s == slot { kept[++n] = $0; next } { print }' | sed 's/$/\r/' >resorted.dat
first=$(day_lines "$other_month" "$other_day" | head -1)
mv resorted.dat DIARY.DAT
[ "$(day_lines "$other_month" "$other_day" | head -1)" != "$first" ] || e2e_fail "the day was not re-sorted"
quimb_start
main=$(wait_window Quimb95)
hide "$main"
stop
after=$(cd "$vdir" && ls -i -- *.ics | sort)
[ "$before" = "$after" ] || e2e_fail "the re-sort changed the vdir: $before / $after"
sync
# Debian's python3-icalendar, as a calendar reader of the folder.
/usr/bin/python3 - "$vdir" <<'PY' || e2e_fail "the vdir as a calendar reader sees it"
import collections, pathlib, sys
import icalendar
seen = collections.Counter()
for f in pathlib.Path(sys.argv[1]).glob("*.ics"):
    for e in icalendar.Calendar.from_ical(f.read_bytes()).walk("VEVENT"):
        seen[(str(e["UID"]), str(e["SUMMARY"]))] += 1
uids = collections.Counter(u for u, _ in seen.elements())
assert all(n == 1 for n in uids.values()), uids
summaries = sorted(s for _, s in seen)
assert summaries == ["(!) Dentist by phone", "Breakfast", "Dentist at eleven", "Lunch"], summaries
PY
[ "$(server_files | wc -l)" -eq 4 ] || e2e_fail "the server holds $(server_files | wc -l) events, not 4"
echo PASS
