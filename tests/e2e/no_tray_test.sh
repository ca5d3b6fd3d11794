# "-nOtRaY" runs without a tray icon and its close box ends the program. "/NOTRAY" is an
# unknown parameter: the box "PORUKA" reports it and start-up goes on with the tray.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start

quimb_start -nOtRaY
main=$(wait_window Quimb95)
sleep 0.3
tray_icon_window >/dev/null && e2e_fail "a tray icon was shown with -nOtRaY"
close_window "$main"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "ended with status $QUIMB_STATUS"
[ -f DIARY.DAT ] || e2e_fail "the close box's exit did not write DIARY.DAT"
[ -n "$(setting WinLeft)" ] || e2e_fail "the close box's exit did not write the placement"

quimb_start /NOTRAY
box=$(wait_window PORUKA)
window_shown Quimb95 && e2e_fail "the main window came before the box was answered"
close_window "$box"
main=$(wait_window Quimb95)
e2e_wait_until 5 tray_icon_window || e2e_fail "no tray icon after /NOTRAY"
# With the tray, the close box hides the window and the program goes on.
close_window "$main"
wait_window_gone Quimb95
sleep 0.3
quimb_running || e2e_fail "the program ended although it has a tray"
echo PASS
