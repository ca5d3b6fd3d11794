# A DIARY.DAT that exists but cannot be read (no permission) is never replaced. The start
# tells it in the error box, naming the file and the reason; each hide tells that the
# save was skipped; what was typed meanwhile goes into this run's side file beside it,
# which the next hide replaces.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start  # hiding needs a tray host; without one the window goes to the task bar
e2e_as_user

write_diary 3 5 "010930Dentist"
cp DIARY.DAT expected.dat
chmod 000 DIARY.DAT
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
box=$(wait_window PORUKA)
grep -q "Cannot read $WORK/DIARY.DAT: Permission denied\. The file will not be overwritten" \
    "$E2E_DIR/quimb.log" || e2e_fail "the start did not tell which file could not be read"
close_window "$box"
main=$(wait_window Quimb95)

# An entry typed on today's page (a click on the first row's text cell), then the hide.
xdotool mousemove --window "$main" 200 200 click 1
xdotool type --delay 20 "Typed meanwhile"
xdotool key Return
close_window "$main"
box=$(wait_window PORUKA)
grep -q "$WORK/DIARY.DAT could not be read (Permission denied) and is not overwritten" \
    "$E2E_DIR/quimb.log" || e2e_fail "the skipped save was not told"
close_window "$box"
wait_window_gone Quimb95
cmp -s DIARY.DAT expected.dat || e2e_fail "DIARY.DAT changed"
[ "$(stat -c %a DIARY.DAT)" = 0 ] || e2e_fail "DIARY.DAT's permissions changed"
sides=(DIARY.DAT.unsaved-20250305-*)
[ "${#sides[@]}" -eq 1 ] && [ -f "${sides[0]}" ] || e2e_fail "no single side file: $(ls -A)"
grep -qa "Typed meanwhile" "${sides[0]}" || e2e_fail "the side file lacks the entry: $(grep -a '^[0-9]' "${sides[0]}")"
grep -q "Your changes were saved in $WORK/${sides[0]}\|The data were written to $WORK/${sides[0]}" \
    "$E2E_DIR/quimb.log" || e2e_fail "the message did not name the side file"

# The next hide replaces the same side file.
"${E2E_RUN_AS[@]}" "$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1  # a second start restores
main=$(wait_window Quimb95)
xdotool mousemove --window "$main" 200 220 click 1
xdotool type --delay 20 "Typed later"
xdotool key Return
close_window "$main"
box=$(wait_window PORUKA)
close_window "$box"
wait_window_gone Quimb95
[ "$(ls -d DIARY.DAT.unsaved-* | wc -l)" -eq 1 ] || e2e_fail "a second side file: $(ls -A)"
grep -qa "Typed later" "${sides[0]}" || e2e_fail "the side file was not replaced"
grep -qa "Typed meanwhile" "${sides[0]}" || e2e_fail "the first entry went missing"
cmp -s DIARY.DAT expected.dat || e2e_fail "DIARY.DAT changed at the second hide"
echo PASS
