# An alarm popping up while someone types in the main window takes no focus: the keys
# go on to the day grid, and a space or Enter typed on cannot dismiss the strip.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup

write_diary 3 5 "010930Dentist"
E2E_FAKETIME="2025-03-05 09:29:58" quimb_start
main=$(wait_window Quimb95)
xdotool windowfocus --sync "$main"
e2e_wait_until 2 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $main ]" ||
    e2e_fail "the main window did not take the focus"

popup=$(wait_window Dentist 10)
sleep 0.3
[ "$(xdotool getwindowfocus)" = "$main" ] || e2e_fail "the pop-up took the focus"
xdotool key --clearmodifiers space Return space KP_Enter
sleep 0.3
window_shown Dentist || e2e_fail "typing dismissed the pop-up"
[ "$(xdotool getwindowfocus)" = "$main" ] || e2e_fail "the focus moved"
# A click on the strip's close button acts, and leaves the focus where it was.
click_popup_button "$popup" close
wait_window_gone Dentist
[ "$(xdotool getwindowfocus)" = "$main" ] || e2e_fail "clicking the pop-up moved the focus"
echo PASS
