# Closing the main window hides it in the tray and writes DIARY.DAT; the program keeps running.
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

quimb_start
main=$(wait_window Quimb95)
[ ! -e DIARY.DAT ] || e2e_fail "DIARY.DAT written before anything asked for it"
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 test -f DIARY.DAT || e2e_fail "hiding did not write DIARY.DAT"
# An empty diary: 384 day markers.
[ "$(stat -c %s DIARY.DAT)" -eq $((384 * 3)) ] || e2e_fail "unexpected DIARY.DAT: $(od -c DIARY.DAT | head)"
sleep 0.3
quimb_running || e2e_fail "the program ended when its window was closed"
echo PASS
