# Another program replaces DIARY.DAT while the window is hidden: restoring takes the new
# diary. Seen through what the program writes at the next hide: had it kept its old
# diary, it would write that one back over the new file.
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

quimb_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 test -f DIARY.DAT || e2e_fail "hiding did not write DIARY.DAT"

DIARY_OUT=new.dat write_diary 11 3 "010800Written by another program"
mv new.dat DIARY.DAT
cp DIARY.DAT expected.dat
"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1  # a second start asks for the restore
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
# The hide has written the diary again (a new file replaced the old one).
e2e_wait_until 5 bash -c '[ "$(stat -c %i DIARY.DAT)" != "$0" ]' "$(stat -c %i expected.dat)" ||
    e2e_fail "the second hide did not write DIARY.DAT"
cmp -s DIARY.DAT expected.dat || e2e_fail "the replaced diary was lost: $(grep -a 'another' DIARY.DAT || echo none)"
echo PASS
