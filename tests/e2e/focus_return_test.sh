# Under a real window manager the keyboard goes back where it came from: after the find
# window's "NOT Found" box, typing goes on into the find window, never into the diary
# entry selected behind it; after the reminder's input box and PRAVILA (where applying "NA
# VRHU" keeps it) the main window has it again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm_lib.sh"
e2e_setup
e2e_expect_boxes  # the "NOT Found" box, the reminder's input box and PRAVILA are its own
wm_start

write_diary 3 5 "001800Dentist"
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=$(wm_wait_window Quimb95)
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus Quimb95

key ctrl+f
find=$(wm_wait_window 'TRAZI\?')
wait_focus 'TRAZI?'
xdotool type --delay 50 qqqq
key Return
e2e_wait_until 5 bash -c '[ -n "$(xdotool search --onlyvisible --name "^Quimb95 - " 2>/dev/null; xdotool search --onlyvisible --class quimb95 2>/dev/null | while read -r w; do n=$(xdotool getwindowname "$w"); [ "$n" != Quimb95 ] && [ "$n" != "TRAZI?" ] && echo "$w"; done)" ]' ||
    e2e_fail "no \"NOT Found\" box"
key Return
sleep 0.5
[ "$(focused_title)" = "TRAZI?" ] || e2e_fail "after the box the keyboard is with \"$(focused_title)\", not the find window"
xdotool type --delay 50 Zubar
sleep 0.3
key Escape
wm_wait_window_gone 'TRAZI\?'
wait_focus Quimb95

# The reminder's input box from the window's menu, cancelled: back to the main window.
key F10
key p
e2e_wait_until 5 wm_shown 'Make a Stick-On Reminder Note' || e2e_fail "no reminder input box"
key Escape
wm_wait_window_gone 'Make a Stick-On Reminder Note'
wait_focus Quimb95

# "NA VRHU" applied in PRAVILA takes the windows down and up again: the keyboard stays
# in PRAVILA, and goes back to the main window when it closes.
key F10
key d
wm_wait_window PRAVILA >/dev/null
wait_focus PRAVILA
key alt+v
key alt+m
sleep 0.5
wait_focus PRAVILA
e2e_wait_until 3 bash -c "xprop -id $main _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    e2e_fail "the main window is not on top: $(xprop -id "$main" _NET_WM_STATE)"
key Escape
wm_wait_window_gone PRAVILA
wait_focus Quimb95

key F10
key Up Return
quimb_wait_exit 10
grep -q "Dentist" DIARY.DAT || e2e_fail "the diary entry was replaced: $(tr -d '\377\r' <DIARY.DAT | tr '\n' ' ')"
if grep -q "Zubar" DIARY.DAT; then e2e_fail "the keys typed for the find window reached the diary"; fi
echo PASS
