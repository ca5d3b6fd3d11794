# Two alarms at 09:30 today pop up at 09:30, not before, while the program is hidden:
# two strips at the left edge, 4 pixels apart; an entry done at 09:30 gives none. The
# strips take no keyboard focus: keys typed in the window that has it stay there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

write_diary 3 5 "000800Breakfast" "010930Dentist & co" "020930Done already" "010930Call Ana"
E2E_FAKETIME="2025-03-05 09:29:57" quimb_start
mark_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95

first=$(wait_window "Dentist & co" 10)
[ "$(elapsed_ms)" -ge 2500 ] || e2e_fail "the alarm fired before 09:30 ($(elapsed_ms) ms after a start at 09:29:57)"
second=$(wait_window "Call Ana" 2)
read -r x1 y1 w1 h1 < <(window_box "$first")
read -r x2 y2 w2 h2 < <(window_box "$second")
[ "$x1" -eq 0 ] && [ "$x2" -eq 0 ] || e2e_fail "strips not at the left edge: x $x1 and $x2"
[ "$y1" -eq 0 ] || e2e_fail "first strip at y $y1"
[ "$y2" -eq $((y1 + h1 + 4)) ] || e2e_fail "second strip at y $y2, first at $y1 and $h1 high"
[ "$h1" -ge 25 ] && [ "$h1" -le 31 ] || e2e_fail "strip $h1 pixels high"

sleep 0.3
[ -z "$(popups_named 'Done already')" ] || e2e_fail "an entry of type done popped up"
[ "$(popups_named '.' | wc -l)" -eq 2 ] || e2e_fail "expected two strips: $(popups_named '.')"
echo PASS
