# Ctrl+F on the notes page: Enter twice finds the second place of the text in the page
# shown, and Esc leaves the caret just before it (a letter typed there shows where).
source "$(dirname "$0")/lib.sh"
e2e_setup

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

quimb_start -NOTRAY
main=$(wait_window Quimb95)
xdotool windowfocus --sync "$main"
key ctrl+Tab
key Escape  # the tree
key Tab     # the memo of the selected category
xdotool type --delay 20 "one sink"
key Return
xdotool type --delay 20 "two SINK"
key ctrl+Home

key ctrl+f
find=$(wait_window 'TRAZI\?' 5)
e2e_wait_until 3 focused "$find" || e2e_fail "the find window did not take the focus"
xdotool type --delay 10 "sink"
key Return
key Return
window_shown PORUKA && e2e_fail "not found"
key Escape
wait_window_gone 'TRAZI\?'
xdotool windowfocus --sync "$main"
xdotool type --delay 20 "X"
sleep 0.3

close_window "$main"  # with -NOTRAY: the data are written and the program ends
quimb_wait_exit 5
grep -qa "^two XSINK"$'\r'"\$" NOTES.DAT || e2e_fail "NOTES.DAT: $(grep -a 'SINK\|sink' NOTES.DAT)"
grep -qa "^one sink"$'\r'"\$" NOTES.DAT || e2e_fail "NOTES.DAT: $(grep -a 'SINK\|sink' NOTES.DAT)"
echo PASS
