# The lock that keeps to one instance cannot be made in the runtime directory (a folder
# stands at its path): it goes to the next place, and five starts at once still give one
# instance.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
mkdir -p "$XDG_RUNTIME_DIR/TQuimbForm-$(id -u).lock"
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$TMPDIR"
for i in 1 2 3 4 5; do
    "$QUIMB95" -NOTRAY >>"$E2E_DIR/quimb.log" 2>&1 &
    E2E_PIDS+=("$!")
done
wait_window Quimb95 >/dev/null
sleep 3
running=0
for pid in "${E2E_PIDS[@]}"; do kill -0 "$pid" 2>/dev/null && running=$((running + 1)); done
[ "$running" -eq 1 ] || e2e_fail "$running instances run"
[ "$(top_windows Quimb95 | wc -l)" -eq 1 ] || e2e_fail "more than one main window"
[ -e "$TMPDIR/TQuimbForm-$(id -u).lock" ] || e2e_fail "the lock is not in the next place"

# No place at all: the start says so and does not run.
for pid in "${E2E_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
sleep 1
rm -f "$TMPDIR/TQuimbForm-$(id -u).lock"
mkdir "$TMPDIR/TQuimbForm-$(id -u).lock"
mkdir -p "$WORK/.TQuimbForm-$(id -u).lock"
quimb_start -NOTRAY
box=$(wait_window PORUKA)
grep -q "Quimb95 cannot make its lock file" "$E2E_DIR/quimb.log" || e2e_fail "the start did not say why"
close_window "$box"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 1 ] || e2e_fail "ended with status $QUIMB_STATUS"
echo PASS
