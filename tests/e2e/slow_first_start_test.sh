# A first start that is slow to listen (stopped right after it took the instance lock, as
# on a loaded machine) is not taken over by a second start: one of the two hands over to
# the other and ends, and only one instance runs.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup

lock="$XDG_RUNTIME_DIR/TQuimbForm-$(id -u).lock"
"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1 &
first=$!
E2E_PIDS+=("$first")
timeout 10 bash -c 'until [ -e "$0" ]; do :; done' "$lock" || e2e_fail "no lock file"
kill -STOP "$first"

"$QUIMB95" >>"$E2E_DIR/quimb.log" 2>&1 &
second=$!
E2E_PIDS+=("$second")
sleep 2.5  # longer than a second start ever waited for a silent socket before
kill -CONT "$first"

# One of them hands over to the other and ends with status 0.
e2e_wait_until 15 bash -c "! kill -0 $first 2>/dev/null || ! kill -0 $second 2>/dev/null" ||
    e2e_fail "both starts still run"
if kill -0 "$first" 2>/dev/null; then ended=$second survivor=$first; else ended=$first survivor=$second; fi
status=0
wait "$ended" || status=$?
[ "$status" -eq 0 ] || e2e_fail "the start that gave way ended with status $status"
QUIMB_PID=$survivor
wait_window Quimb95 >/dev/null
sleep 1
[ "$(display_windows Quimb95 | wc -l)" -eq 1 ] || e2e_fail "$(display_windows Quimb95 | wc -l) main windows"
kill -0 "$survivor" || e2e_fail "the instance ended too"
echo PASS
