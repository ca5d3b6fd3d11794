# DIARY.DAT removed by another program while the window is hidden (a sync tool between two
# versions) is no empty diary: the restore keeps the entries and says so, and the next
# hide writes them back.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start

write_diary 3 5 "010930Dentist"
cp DIARY.DAT expected.dat
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 test -f NOTES.DAT || e2e_fail "hiding did not write the data files"
sleep 0.5
rm DIARY.DAT
"${E2E_RUN_AS[@]}" "$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1  # a second start restores
box=$(wait_window PORUKA)
grep -q "$WORK/DIARY.DAT was removed by another program" "$E2E_DIR/quimb.log" ||
    e2e_fail "the removal was not told"
close_window "$box"
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 test -f DIARY.DAT || e2e_fail "the hide did not write DIARY.DAT back"
sleep 0.5
cmp -s DIARY.DAT expected.dat || e2e_fail "DIARY.DAT came back otherwise: $(grep -a '^[0-9]' DIARY.DAT)"
echo PASS
