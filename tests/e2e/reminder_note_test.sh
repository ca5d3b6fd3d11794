# The tray menu's "STAVI PORUKU NA DESKTOP" asks for a text and sticks it on the desktop
# as a strip without a go-to button; cancelling the question shows nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup
e2e_expect_boxes  # the test reads and closes the boxes it brings about
tray_start

E2E_FAKETIME="2025-03-05 14:05:10" quimb_start
main=$(wait_window Quimb95)
e2e_wait_until 5 tray_icon || e2e_fail "no tray icon"
icon=$(tray_icon)
close_window "$main"
wait_window_gone Quimb95

# The menu's first item, then (the acknowledge item being disabled) the reminder item.
ask_for_note() {
    xdotool mousemove --window "$icon" 8 8 click 3
    # With the main window hidden, the one window titled so is the menu.
    e2e_wait_until 5 program_window_titled Quimb95 || e2e_fail "the tray menu did not open"
    xdotool key Down Down Return
    local box
    box=$(wait_window "Make a Stick-On Reminder Note" 5)
    xdotool windowfocus --sync "$box"
}

ask_for_note
xdotool key Escape
wait_window_gone "Make a Stick-On Reminder Note"
sleep 0.3
[ -z "$(popups_named '.')" ] || e2e_fail "cancelling showed a window: $(popups_named '.')"

ask_for_note
xdotool type "Buy milk & bread"
xdotool key Return
note=$(wait_window "Buy milk & bread" 5)
read -r x y w h < <(window_box "$note")
[ "$x" -eq 0 ] && [ "$y" -eq 0 ] || e2e_fail "note at $x,$y"
# Where an alarm's go-to button would be there is only the message: nothing comes back.
click_popup_button "$note" goto
sleep 0.5
window_shown Quimb95 && e2e_fail "the note led to the diary"
click_popup_button "$note" close
wait_window_gone "Buy milk & bread"
echo PASS
