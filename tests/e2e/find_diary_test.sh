# Ctrl+F on the day page opens the find window; Enter finds the next entry holding the text
# from the day after the one shown, wrapping to the window's start, and shows its day with
# its row selected. A row just typed is found as well. Each hit is checked by stepping the
# found row's type with the keyboard and reading DIARY.DAT at the end.
source "$(dirname "$0")/lib.sh"
e2e_setup

write_diary 3 11 '000800Breakfast' '011730Plumber fixes the SINK'

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

E2E_FAKETIME="2025-03-12 10:00:00" quimb_start -NOTRAY
main=$(wait_window Quimb95)
e2e_wait_until 10 grep -q "^Month=" "$SETTINGS" || e2e_fail "no first tick"
xdotool windowfocus --sync "$main"
# Today (12 March), row 1: from the page tabs past the calendar, its two month arrows and
# the five buttons into the grid, then into the text column, and type an entry.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 10 "Buy a sink washer"
xdotool key Return

find_and_mark() {
    xdotool windowfocus --sync "$main"
    xdotool key ctrl+f
    local find
    find=$(wait_window 'TRAZI\?' 5)
    e2e_wait_until 3 focused "$find" || e2e_fail "the find window did not take the focus"
    local geometry
    geometry=$(xdotool getwindowgeometry "$find")
    echo "$geometry" | grep -q "Geometry: 227x51" || e2e_fail "find window: $geometry"
    xprop -id "$find" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        e2e_fail "find window not kept on top: $(xprop -id "$find" _NET_WM_STATE)"
    # The last text searched stands selected in the field: typing replaces it.
    xdotool type --delay 10 "sink"
    xdotool key Return
    sleep 0.3
    window_shown PORUKA && e2e_fail "nothing found"
    xdotool key Escape
    wait_window_gone 'TRAZI\?'
    xdotool windowfocus --sync "$main"
    # The text cell of the row found has the focus: back to its type column, a space
    # steps alarm to done.
    xdotool key shift+Tab shift+Tab space
    sleep 0.2
}

# From 13 March to the end of the window nothing; from the window's start, 11 March row 2.
find_and_mark
# From the day after the 11th: today's typed row.
find_and_mark

close_window "$main"  # with -NOTRAY: the data are written and the program ends
quimb_wait_exit 5
diary=$(grep -a '^[0-9]' DIARY.DAT)
for line in 000800Breakfast '021730Plumber fixes the SINK' '020000Buy a sink washer'; do
    grep -qax "$line"$'\r' DIARY.DAT || e2e_fail "no line '$line' in: $diary"
done
echo PASS
