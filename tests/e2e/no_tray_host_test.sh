# A desktop without a tray host: closing the window writes the data as hiding does but
# leaves the window in the task bar (still mapped here, where no window manager iconifies
# it), the program stays reachable and a second start brings it back, reloading a diary
# replaced meanwhile. A tray host that appears later gets the icon, and closing then hides.
source "$(dirname "$0")/lib.sh"
e2e_setup

quimb_start
main=$(wait_window Quimb95)
close_window "$main"
e2e_wait_until 5 test -f DIARY.DAT || e2e_fail "closing did not write DIARY.DAT"
sleep 0.3
quimb_running || e2e_fail "the program ended when its window was closed"
window_shown Quimb95 || xprop -id "$main" WM_STATE | grep -q Iconic ||
    e2e_fail "the window is neither shown nor in the task bar"

# Restored as from the tray: a diary replaced meanwhile is read again (seen in what the
# next close writes: the old diary would have been written back over it).
DIARY_OUT=new.dat write_diary 11 3 "010800Written by another program"
mv new.dat DIARY.DAT
cp DIARY.DAT expected.dat
"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1 || e2e_fail "the second start failed"
window_shown Quimb95 || e2e_fail "the second start did not bring the window back"

tray_start
e2e_wait_until 15 tray_icon_window || e2e_fail "no tray icon once a tray host appeared"
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 bash -c '[ "$(stat -c %i DIARY.DAT)" != "$0" ]' "$(stat -c %i expected.dat)" ||
    e2e_fail "the close did not write DIARY.DAT"
cmp -s DIARY.DAT expected.dat || e2e_fail "the replaced diary was lost"
quimb_running || e2e_fail "the program ended"
echo PASS
