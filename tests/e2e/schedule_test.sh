# Ctrl+S on the day page lists yesterday's overdue alarm and this evening's, not tomorrow's;
# KOPIRAJ puts them on the clipboard; "DO ZAPISA" on the overdue one shows its day with its
# row selected. Hiding closes the list; SIGTERM writes where it stood, and the next start
# puts it there again.
source "$(dirname "$0")/lib.sh"
e2e_setup

# 11 March: a note and the plumber (row 2); 12 March: dinner; 13 March: the train.
{
    for ((s = 0; s < 384; s++)); do
        case $s in
            $((2 * 32 + 10))) printf '000800Breakfast\r\n011730Plumber\r\n' ;;
            $((2 * 32 + 11))) printf '011800Dinner\r\n' ;;
            $((2 * 32 + 12))) printf '010815Train\r\n' ;;
        esac
        printf '\377\r\n'
    done
} >DIARY.DAT

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

E2E_FAKETIME="2025-03-12 10:00:00" quimb_start -NOTRAY
main=$(wait_window Quimb95)
# The first tick gives the diary its today (it records the month as it does).
e2e_wait_until 10 grep -q "^Month=" "$SETTINGS" || e2e_fail "no first tick"
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
sched=$(wait_window Schedule 5)
e2e_wait_until 3 focused "$sched" || e2e_fail "the list did not take the focus"

xdotool key alt+k
expected=$(printf '11 Mar 2025\t17:30\tAlarm\tPlumber\r\n12 Mar 2025\t18:00\tAlarm\tDinner\r\n' | od -c)
e2e_wait_until 3 bash -c "[ \"\$(xclip -o -selection clipboard | od -c)\" = \"$expected\" ]" ||
    e2e_fail "clipboard: $(xclip -o -selection clipboard | od -c)"

# Where the user puts the list is kept.
xdotool windowmove --sync "$sched" 200 150
xdotool windowsize --sync "$sched" 500 300

# Alt+K left the focus in the list, where the plumber's row is selected: Enter goes to it.
xdotool key Return
e2e_wait_until 3 focused "$main" || e2e_fail "go-to did not bring the main window forward"
window_shown Schedule || e2e_fail "go-to closed the list"
# The plumber's row, type column: a space makes the alarm done.
xdotool key space
sleep 0.2
close_window "$main"  # with -NOTRAY: the data are written, the list closes, the program ends
quimb_wait_exit 5
grep -qa "^021730Plumber" DIARY.DAT || e2e_fail "row 2 of 11 March was not selected: $(grep -a '^[0-9]' DIARY.DAT)"
for kept in 000800Breakfast 011800Dinner 010815Train; do
    grep -qa "^$kept" DIARY.DAT || e2e_fail "$kept changed: $(grep -a '^[0-9]' DIARY.DAT)"
done
for name in SchWinLeft SchWinTop SchWinWidth SchWinHeight; do
    [ -n "$(setting "$name")" ] || e2e_fail "$name not written: $(cat "$SETTINGS")"
done
[ "$(setting SchWinWidth)x$(setting SchWinHeight)" = 500x300 ] ||
    e2e_fail "size written: $(setting SchWinWidth)x$(setting SchWinHeight)"

# SIGTERM (the end of the session) writes the placement too, and it is read at the next start.
sed -i 's/^SchWinLeft=.*/SchWinLeft=220/; s/^SchWinWidth=.*/SchWinWidth=520/' "$SETTINGS"
E2E_FAKETIME="2025-03-12 10:05:00" quimb_start
main=$(wait_window Quimb95)
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
sched=$(wait_window Schedule 5)
geometry=$(xdotool getwindowgeometry "$sched")
echo "$geometry" | grep -q "Position: 220,150" || e2e_fail "placement not read: $geometry"
echo "$geometry" | grep -q "Geometry: 520x300" || e2e_fail "size not read: $geometry"
xdotool windowmove --sync "$sched" 240 160
# The X server has moved it; the program hears of it from the server a moment later.
sleep 1
kill -TERM "$QUIMB_PID"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "ended with status $QUIMB_STATUS"
[ "$(setting SchWinLeft),$(setting SchWinTop)" = 240,160 ] ||
    e2e_fail "SIGTERM wrote $(setting SchWinLeft),$(setting SchWinTop)"
[ "$(setting SchWinWidth)" = 520 ] || e2e_fail "SIGTERM wrote width $(setting SchWinWidth)"
echo PASS
