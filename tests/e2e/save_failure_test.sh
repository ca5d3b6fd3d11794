# A save that fails (here: the data folder became read-only) is told in the error box with
# the file and the reason, the data go to the side file (the folder takes none, so into
# ~/.local/state/Quimb95) and the next hide tries again. An exit by SIGTERM waits for
# nobody: the data go to the side file and a line on standard error says where.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start  # hiding needs a tray host; without one the window goes to the task bar
e2e_as_user
unset XDG_STATE_HOME
state="$HOME/.local/state/Quimb95"

E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=$(wait_window Quimb95)
xdotool mousemove --window "$main" 200 200 click 1
xdotool type --delay 20 "First entry"
xdotool key Return
chmod 555 "$WORK"
close_window "$main"
box=$(wait_window PORUKA)
grep -q "Cannot save $WORK/DIARY.DAT: Permission denied\. The file is left as it was\." \
    "$E2E_DIR/quimb.log" || e2e_fail "the failed save was not told"
close_window "$box"
box=$(wait_window PORUKA)  # NOTES.DAT
close_window "$box"
wait_window_gone Quimb95
[ ! -e DIARY.DAT ] || e2e_fail "DIARY.DAT written into a read-only folder"
side=$(ls "$state"/DIARY.DAT.unsaved-20250305-* 2>/dev/null) || e2e_fail "no side file in $state: $(ls -A "$state" 2>&1)"
grep -qa "First entry" "$side" || e2e_fail "the side file lacks the entry"
grep -q "Your changes were saved in $side\|The data were written to $side" "$E2E_DIR/quimb.log" ||
    e2e_fail "the message did not say where the data went"
quimb_running || e2e_fail "the program ended"

# The folder is writable again: the next hide saves, and the side file has done its work.
chmod 755 "$WORK"
"${E2E_RUN_AS[@]}" "$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1  # a second start restores
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
# Written behind the hidden window: the entry arrives and the side file goes with it.
e2e_wait_until 5 grep -qa "First entry" DIARY.DAT || e2e_fail "the retry did not save the entry"
e2e_wait_until 5 test ! -e "$side" || e2e_fail "the side file stayed after the save"
window_shown PORUKA && e2e_fail "a box although the save went through"

# SIGTERM while the save fails: no box, status 0, the data in the side file, and a line
# on standard error naming it.
"${E2E_RUN_AS[@]}" "$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1
main=$(wait_window Quimb95)
xdotool mousemove --window "$main" 200 220 click 1
xdotool type --delay 20 "Second entry"
xdotool key Return
chmod 555 "$WORK"
: >"$E2E_DIR/quimb.log"
kill -TERM "$QUIMB_PID"
quimb_wait_exit 10
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "ended with status $QUIMB_STATUS"
side=$(ls "$state"/DIARY.DAT.unsaved-20250305-* 2>/dev/null) || e2e_fail "no side file at the exit"
grep -qa "Second entry" "$side" && grep -qa "First entry" "$side" || e2e_fail "the side file lacks the entries"
grep -q "^quimb95: Cannot save $WORK/DIARY.DAT: Permission denied\..*The data were written to $side\.$" \
    "$E2E_DIR/quimb.log" || e2e_fail "no line on standard error naming the side file"
grep -qa "Second entry" DIARY.DAT && e2e_fail "DIARY.DAT written into a read-only folder"
chmod 755 "$WORK"
echo PASS
