# Another program replaces DIARY.DAT while the window is shown (a sync tool, another
# machine): the hide keeps their version beside ("DIARY.DAT.changed-<stamp>") before
# writing ours, and tells the user. Both versions stay whole.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start  # hiding needs a tray host; without one the window goes to the task bar

write_diary 3 5 "010930Dentist"
cp DIARY.DAT ours.dat
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=$(wait_window Quimb95)

DIARY_OUT=theirs.tmp write_diary 11 3 "010800Written by another program"
cp theirs.tmp theirs.dat
mv theirs.tmp DIARY.DAT
close_window "$main"
box=$(wait_window PORUKA)
close_window "$box"
wait_window_gone Quimb95
kept=(DIARY.DAT.changed-20250305-*)
[ "${#kept[@]}" -eq 1 ] && [ -f "${kept[0]}" ] || e2e_fail "their version was not kept: $(ls -A)"
cmp -s "${kept[0]}" theirs.dat || e2e_fail "their version changed"
cmp -s DIARY.DAT ours.dat || e2e_fail "our version was not written: $(grep -a '^[0-9]' DIARY.DAT)"
grep -q "$WORK/DIARY.DAT was changed by another program; its version was kept as $WORK/${kept[0]}\." \
    "$E2E_DIR/quimb.log" || e2e_fail "the user was not told"

# Nothing changed since: the next hide keeps no further copy.
"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
window_shown PORUKA && e2e_fail "a box although nothing changed"
[ "$(ls -d DIARY.DAT.changed-* | wc -l)" -eq 1 ] || e2e_fail "another copy kept: $(ls -A)"
echo PASS
