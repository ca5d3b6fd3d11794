# A second start while the first instance is hidden brings the first one's window back
# and ends at once with status 0, writing nothing.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

# Two seconds before a minute turns, so that the first tick comes soon.
E2E_FAKETIME="2025-03-05 09:29:58" quimb_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
# NOTES.DAT is written after DIARY.DAT.
e2e_wait_until 5 test -f NOTES.DAT || e2e_fail "hiding did not write the data files"
# The first tick does the change of month and records it: wait for it, so that only the
# second start could change anything from here on.
e2e_wait_until 10 test -f "$SETTINGS" || e2e_fail "the first tick did not record the month"
before=$(files_state)

start=$(date +%s%N)
status=0
timeout 20 "$QUIMB95" -NOTRAY bogus >>"$E2E_DIR/quimb.log" 2>&1 || status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$status" -eq 0 ] || e2e_fail "second start ended with status $status after ${elapsed_ms} ms"
echo "second start took ${elapsed_ms} ms"

wait_window Quimb95 >/dev/null
[ "$(display_windows Quimb95 | wc -l)" -eq 1 ] || e2e_fail "a second main window appeared"
# The second start's unknown parameter raised no box: it never looked at it.
window_shown PORUKA && e2e_fail "the second start showed a message box"
[ "$before" = "$(files_state)" ] || e2e_fail "files changed: $(diff <(echo "$before") <(files_state))"
quimb_running || e2e_fail "the first instance ended"
echo PASS
