# While a timed alarm waits, the tray icon alternates each second between the day's
# page and nothing; the pop-up's close button acknowledges it (the blinking stops, the
# strip closes).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup
tray_start

write_diary 3 5 "010930Dentist"
E2E_FAKETIME="2025-03-05 09:29:58" quimb_start
wait_window Quimb95 >/dev/null
e2e_wait_until 5 tray_icon || e2e_fail "no tray icon"
icon=$(tray_icon)

popup=$(wait_window Dentist 10)
blinking=$(tray_pictures_over "$icon" 2300)
[ "$(echo "$blinking" | wc -l)" -eq 2 ] || e2e_fail "expected two alternating pictures, saw: $blinking"

click_popup_button "$popup" close
wait_window_gone Dentist
# From the next tick on the icon keeps one of the two: the day's page.
sleep 1.5
after=$(tray_pictures_over "$icon" 2300)
[ "$(echo "$after" | wc -l)" -eq 1 ] || e2e_fail "the tray icon still blinks after acknowledging"
echo "$blinking" | grep -qx "$after" || e2e_fail "after acknowledging the icon shows a third picture"
echo PASS
