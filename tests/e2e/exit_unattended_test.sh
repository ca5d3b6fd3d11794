# An exit started by a signal never waits for a person: a box open at that moment is
# closed unanswered, the exit's own errors go to standard error, a signal during the
# start's "Invalid Parameter" box ends the program in order, and a second signal ends it
# at once once the data are saved.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start  # hiding needs a tray host; without one the window goes to the task bar

# 1. Settings that cannot be written (a directory where the file should be; root cannot
#    write there either). The start's first tick records the month, which fails with a box;
#    SIGTERM with that box open still ends the program, writing what it can.
mkdir -p "$SETTINGS"
write_diary 6 15 "010930Dentist" "000000Bring the papers"
cp DIARY.DAT expected.dat
E2E_FAKETIME="2025-03-05 09:29:58" quimb_start
box_beside_window() { [ "$(top_windows Quimb95 | wc -l)" -ge 2 ]; }  # titled like the program
e2e_wait_until 20 box_beside_window || e2e_fail "no error box beside the window"
kill -TERM "$QUIMB_PID"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "ended with status $QUIMB_STATUS"
grep -q "^quimb95: Failed to set data for 'WinLeft'$" "$E2E_DIR/quimb.log" ||
    e2e_fail "the failed write at exit was not told on standard error"
cmp -s DIARY.DAT expected.dat || e2e_fail "the exit changed the diary"
rmdir "$SETTINGS"

# Hidden since the save at hiding and unchanged since: the exit has nothing more to write.
# The month is recorded already, so that no change of month touches the diary meanwhile.
: >"$E2E_DIR/quimb.log"
printf '[All]\nMonth=%s\n' "$(date +%-m)" >"$SETTINGS"
quimb_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
# The save at hiding runs on a thread of its own: the file stands still once it landed.
e2e_wait_until 5 bash -c 'a=$(stat -c %i.%Y DIARY.DAT); sleep 0.5; [ "$a" = "$(stat -c %i.%Y DIARY.DAT)" ]' ||
    e2e_fail "DIARY.DAT keeps changing"
cmp -s DIARY.DAT expected.dat || e2e_fail "hiding did not write the diary"
written=$(stat -c %i.%Y DIARY.DAT)
kill -TERM "$QUIMB_PID"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "hidden: ended with status $QUIMB_STATUS"
[ "$(stat -c %i.%Y DIARY.DAT)" = "$written" ] || e2e_fail "the exit wrote DIARY.DAT although nothing changed"
cp expected.dat DIARY.DAT

# 2. SIGTERM while the start shows "Invalid Parameter": the box goes, the start finishes
#    and the program exits in order: data and placement written, status 0.
: >"$E2E_DIR/quimb.log"
quimb_start bogus
wait_window PORUKA >/dev/null
inode=$(stat -c %i DIARY.DAT)
kill -TERM "$QUIMB_PID"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "start box: ended with status $QUIMB_STATUS"
cmp -s DIARY.DAT expected.dat || e2e_fail "start box: DIARY.DAT differs"
[ "$(stat -c %i DIARY.DAT)" != "$inode" ] || e2e_fail "start box: the exit did not save"
[ "$(setting WinWidth)" = 449 ] || e2e_fail "start box: placement not written: $(cat "$SETTINGS")"

# 3. An exit stuck after saving (another live program holds the settings lock): the second
#    signal ends the program at once. The month is recorded already, so that no tick
#    writes the settings meanwhile (the clock stays real: a faked one makes every lock stale).
sed -i '/^Month=/d' "$SETTINGS"
echo "Month=$(date +%-m)" >>"$SETTINGS"
quimb_start
wait_window Quimb95 >/dev/null
sleep 60 &
holder=$!
E2E_PIDS+=("$holder")
printf '%s\nsleep\n%s\n' "$holder" "$(hostname)" >"$SETTINGS.lock"
inode=$(stat -c %i DIARY.DAT)
kill -TERM "$QUIMB_PID"
e2e_wait_until 5 bash -c "[ \$(stat -c %i DIARY.DAT) != $inode ]" || e2e_fail "no save at exit"
sleep 1
quimb_running || e2e_fail "the settings lock did not hold the exit (the test proves nothing)"
kill -TERM "$QUIMB_PID"
quimb_wait_exit 3
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "second signal: ended with status $QUIMB_STATUS"
cmp -s DIARY.DAT expected.dat || e2e_fail "second signal: DIARY.DAT differs"
grep -q "a second signal: ending at once" "$E2E_DIR/quimb.log" || e2e_fail "no line on stderr"
echo PASS
