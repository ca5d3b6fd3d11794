# Files that cannot be read whole are never replaced, and nothing waits on them:
# - a DIARY.DAT with an end-of-file mark (byte 26) before more entries is told at the
#   start and stays byte for byte; the hide puts what was typed into the side file;
# - a DIARY.DAT that is a pipe, and a NOTES.DAT linked to an endless device, hold nothing
#   up: the window comes, the hide does not freeze, and SIGTERM ends the program.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start

write_diary 3 5 "010930Dentist" "011000Second entry"
# The mark right after the first entry: the second would be lost by a save.
sed -i 's/^010930Dentist\r$/010930Dentist\r\n\x1a/' DIARY.DAT
grep -qa $'\x1a' DIARY.DAT || e2e_fail "the fixture lacks its end-of-file mark"
cp DIARY.DAT expected.dat
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
box=$(wait_window PORUKA)
grep -q "Cannot read $WORK/DIARY.DAT: an end-of-file mark (byte 26) stands before data" \
    "$E2E_DIR/quimb.log" || e2e_fail "the start did not tell why DIARY.DAT could not be read"
close_window "$box"
main=$(wait_window Quimb95)
close_window "$main"
box=$(wait_window PORUKA)
close_window "$box"
wait_window_gone Quimb95
cmp -s DIARY.DAT expected.dat || e2e_fail "DIARY.DAT changed: $(stat -c %s DIARY.DAT) bytes"
sides=(DIARY.DAT.unsaved-*)
[ -f "${sides[0]}" ] || e2e_fail "no side file: $(ls -A)"
kill -TERM "$QUIMB_PID"
quimb_wait_exit 10
cmp -s DIARY.DAT expected.dat || e2e_fail "DIARY.DAT changed at the exit"

# A pipe and an endless device in the files' places.
rm -f DIARY.DAT DIARY.DAT.unsaved-* NOTES.DAT
mkfifo DIARY.DAT
ln -s /dev/zero NOTES.DAT
quimb_start
e2e_wait_until 15 window_shown PORUKA || e2e_fail "no box for the pipe"
grep -q "Cannot read $WORK/DIARY.DAT: it is a pipe, not a file" "$E2E_DIR/quimb.log" ||
    e2e_fail "the pipe was not told"
close_window "$(wait_window PORUKA)"
main=$(wait_window Quimb95)
# The notes are read after the first paint: their box comes then.
box=$(wait_window PORUKA 15)
grep -q "Cannot read $WORK/NOTES.DAT: it is a device, not a file" "$E2E_DIR/quimb.log" ||
    e2e_fail "the device was not told"
close_window "$box"
rss=$(awk '/VmRSS/ {print $2}' "/proc/$QUIMB_PID/status")
[ "$rss" -lt 400000 ] || e2e_fail "the program grew to $rss kB"
kill -TERM "$QUIMB_PID"
quimb_wait_exit 10
[ -p DIARY.DAT ] || e2e_fail "the pipe was replaced"
[ -L NOTES.DAT ] || e2e_fail "the link to the device was replaced"
echo PASS
