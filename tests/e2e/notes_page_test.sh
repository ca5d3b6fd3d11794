# The notes page end to end: a page typed in the memo, switched to a table, a cell
# edited, a category added and dragged under another, the window hidden: NOTES.DAT
# holds exactly the expected bytes. A restart shows the same tree, page and view.
# Positions are those of the design's window (449 x 333 at 1,3) with the desktop's
# default font: the view and new-category buttons and the rows of the tree.
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}
type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.3
}
click() {
    xdotool mousemove --window "$main" "$1" "$2" click 1
    sleep 0.5
}
# The notes page below the tabs and above the status bar, with the pointer out of the way.
page_picture() {
    xdotool mousemove 700 700
    sleep 0.5
    import -window "$main" -crop 449x285+0+24 +repage "$1"
}
open_notes_page() {
    main=$(wait_window Quimb95)
    xdotool windowfocus --sync "$main"
    key ctrl+Tab
    key Escape  # the tree
}

quimb_start
open_notes_page
key Tab  # the memo
type_text $'Name\tPhone'
key Return
type_text $'Ana\t011 123'
click 87 38  # TABELARNI PRIKAZ: the caret's row, column 1
key Right F2
type_text " 4"
key Return Escape  # the cell taken, back to the tree
click 15 38        # KREIRAJ NOVI LIST under "My Notes", its name open for editing
type_text "Kupovina"
key Return  # sorted after "@Address Books" and "@To Do": the fourth row
# Drag "Kupovina" onto "@To Do".
xdotool mousemove --window "$main" 60 127 mousedown 1
for y in 124 120 116 112; do
    xdotool mousemove --window "$main" 60 "$y"
    sleep 0.15
done
sleep 0.3
xdotool mouseup 1
sleep 0.5
# Back to the state of a fresh start: "@To Do" closed again, the root selected.
key Down Left Left Home
page_picture before.png

close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 test -f NOTES.DAT || e2e_fail "hiding did not write NOTES.DAT"
w64=""
for i in 1 2 3 4 5 6 7 8 9 10; do w64="${w64}0064"; done
{
    printf '\3771%s%s\r\n' "1$w64" "My Notes"
    printf '%s\r\n' $'Name\tPhone' $'Ana\t011 123 4'
    printf '\3772%s%s\r\n' "0$w64" "@Address Books"
    for name in Business Services Personal; do printf '\3773%s%s\r\n' "0$w64" "$name"; done
    printf '\3772%s%s\r\n' "0$w64" "@To Do"
    for name in Home Kupovina Work; do printf '\3773%s%s\r\n' "0$w64" "$name"; done
} >expected.dat
cmp NOTES.DAT expected.dat || e2e_fail "NOTES.DAT is not as expected: $(od -c NOTES.DAT | head -30)"

kill -TERM "$QUIMB_PID"
quimb_wait_exit 10
cmp NOTES.DAT expected.dat || e2e_fail "exit changed NOTES.DAT"

quimb_start
open_notes_page
page_picture after.png
differ=$(compare -metric AE before.png after.png null: 2>&1 || true)
[ "$differ" = "0" ] || e2e_fail "the notes page came back different ($differ pixels differ)"
close_window "$main"
wait_window_gone Quimb95
cmp NOTES.DAT expected.dat || e2e_fail "a restart and hide changed NOTES.DAT"
echo PASS
