#!/usr/bin/env bash
# quimb95-export from the command line: help, output to standard output and to a file, the
# diary left as it was, clear errors and exit statuses.
set -euo pipefail
export_bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$export_bin" --help | grep -q '^Usage: quimb95-export' || fail "--help"

# A diary with one alarm today: 384 day groups, the entry in today's slot.
month=$((10#$(date +%m))) day=$((10#$(date +%d)))
target=$(((month - 1) * 32 + day - 1))
for ((s = 0; s < 384; s++)); do
    [ "$s" -eq "$target" ] && printf '010930Dentist, at nine\r\n'
    printf '\377\r\n'
done >DIARY.DAT
before=$(stat -c '%s %Y %i' DIARY.DAT)
sum=$(sha256sum <DIARY.DAT)

"$export_bin" DIARY.DAT >out.ics || fail "export to standard output"
grep -qxF $'SUMMARY:Dentist\\, at nine\r' out.ics || fail "no entry in: $(cat out.ics)"
grep -q $'^BEGIN:VALARM\r$' out.ics || fail "no alarm"
# With QUIMB95_DATA and no argument, the data folder's diary; -o writes a file.
QUIMB95_DATA="$dir" "$export_bin" -o cal.ics || fail "export with -o"
# Both stamps are the moment of the export, which may be the next second.
stamps=(-e '^DTSTAMP:' -e '^LAST-MODIFIED:')
[ "$(grep -v "${stamps[@]}" cal.ics)" = "$(grep -v "${stamps[@]}" out.ics)" ] ||
    fail "-o wrote: $(cat cal.ics)"
[ "$(stat -c '%s %Y %i' DIARY.DAT)" = "$before" ] && [ "$(sha256sum <DIARY.DAT)" = "$sum" ] ||
    fail "the diary was touched"

# A timed entry lasts what --length says; a day that does not exist is named, not moved.
"$export_bin" -l 45 DIARY.DAT >long.ics || fail "--length"
grep -qx $'DTEND:[0-9]*T101500\r' long.ics || fail "--length 45: $(grep DTEND long.ics)"
for ((s = 0; s < 384; s++)); do
    [ "$s" -eq 61 ] && printf '000000Thirtieth of February\r\n'
    printf '\377\r\n'
done >BAD.DAT
"$export_bin" BAD.DAT >bad.ics 2>bad.err || fail "export of a day that does not exist"
grep -q 'no such day, not exported: 30 Feb [0-9]*: Thirtieth of February' bad.err ||
    fail "not named: $(cat bad.err)"
! grep -q Thirtieth bad.ics || fail "exported anyway"

check_error() {  # expected status, expected text in the message, arguments...
    local want=$1 text=$2 status=0
    shift 2
    "$export_bin" "$@" >stdout.txt 2>stderr.txt || status=$?
    [ "$status" -eq "$want" ] || fail "$*: status $status, not $want"
    grep -q "$text" stderr.txt || fail "$*: message $(cat stderr.txt)"
    [ ! -s stdout.txt ] || fail "$*: wrote to standard output"
}
check_error 1 "cannot read missing.dat: No such file or directory" missing.dat
mkdir folder
check_error 1 "cannot read folder: Is a directory" folder
check_error 1 "is the diary itself" -o DIARY.DAT DIARY.DAT
check_error 1 "named like a diary" -o other/diary.dat DIARY.DAT
check_error 1 "cannot write nowhere/cal.ics" -o nowhere/cal.ics DIARY.DAT
check_error 2 "unknown option --frobnicate" --frobnicate
check_error 2 "Usage" DIARY.DAT second.dat
check_error 2 "Usage" -o
check_error 2 "0 to 1440 minutes" -l 2000 DIARY.DAT
echo PASS
