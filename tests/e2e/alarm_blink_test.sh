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
e2e_wait_until 5 tray_icon_window || e2e_fail "no tray icon"
# Found before the pop-up exists, which is a window of the program as well.
icon=$(tray_icon_window)
sleep 0.3
shown=$(tray_picture "$icon")
[ "$(tray_pictures_over "$icon" 1000)" = "$shown" ] || e2e_fail "the tray icon changed with no alarm waiting"

popup=$(wait_window Dentist 10)
blinking=$(tray_pictures_over "$icon" 2300)
[ "$(echo "$blinking" | wc -l)" -eq 2 ] || e2e_fail "expected two alternating pictures, saw: $blinking"
echo "$blinking" | grep -qx "$shown" || e2e_fail "the day's page is not among the blinking pictures"

click_popup_button "$popup" close
wait_window_gone Dentist
# The icon shows the page again from the next tick on, and stays.
sleep 1.1
[ "$(tray_pictures_over "$icon" 2300)" = "$shown" ] || e2e_fail "the tray icon still blinks after acknowledging"
echo PASS
