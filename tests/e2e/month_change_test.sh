# On the first minute of a month the entries of the month two before go to DiaryOld.txt,
# locked ones stay, and "Month" is written. The clock is set with faketime.
source "$(dirname "$0")/lib.sh"
e2e_setup

write_diary 1 20 "000900Old meeting" "120000Birthday"
mkdir -p "$(dirname "$SETTINGS")"
printf '[All]\nMonth=2\n' >"$SETTINGS"
E2E_FAKETIME="2025-03-01 00:00:30" quimb_start
wait_window Quimb95 >/dev/null
e2e_wait_until 5 grep -q '^Month=3' "$SETTINGS" || e2e_fail "Month not written: $(cat "$SETTINGS")"
printf '20 Jan 2025\t09:00\t\tOld meeting\r\n' >expected.txt
cmp -s DiaryOld.txt expected.txt || e2e_fail "DiaryOld.txt: $(od -c DiaryOld.txt | head)"
kill -TERM "$QUIMB_PID"
quimb_wait_exit 5
grep -aq 'Old meeting' DIARY.DAT && e2e_fail "the exported entry is still in DIARY.DAT"
grep -aq '110000Birthday' DIARY.DAT || e2e_fail "the locked entry was not kept as an alarm"
echo PASS
