# With a tray host, a left click on the tray icon brings the hidden window back.
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start

quimb_start
main=$(wait_window Quimb95)
e2e_wait_until 5 tray_icon_window || e2e_fail "no tray icon"
icon=$(tray_icon_window)
close_window "$main"
wait_window_gone Quimb95
xdotool mousemove --window "$icon" 8 8 click 1
wait_window Quimb95 5 >/dev/null
echo PASS
