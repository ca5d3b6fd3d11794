# An alarm without a time pops up at 00:00 of its day, and neither blinks the tray icon
# nor waits to be acknowledged.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup
tray_start

write_diary 3 5 "010000Birthday"
E2E_FAKETIME="2025-03-04 23:59:58" quimb_start
mark_start
wait_window Quimb95 >/dev/null
e2e_wait_until 5 tray_icon || e2e_fail "no tray icon"
icon=$(tray_icon)

wait_window Birthday 10 >/dev/null
[ "$(elapsed_ms)" -ge 1500 ] || e2e_fail "the alarm fired before midnight ($(elapsed_ms) ms after a start at 23:59:58)"
# The tick after midnight puts the new day on the icon; from then on it stays.
sleep 1.5
pictures=$(tray_pictures_over "$icon" 2300)
[ "$(echo "$pictures" | wc -l)" -eq 1 ] || e2e_fail "the tray icon blinks for an untimed alarm"
echo PASS
