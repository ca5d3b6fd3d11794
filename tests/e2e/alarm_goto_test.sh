# The pop-up's go-to button brings the hidden main window back on the alarm's day with
# its row selected (type column, grid focused; a space there steps that entry's type) and
# leaves the strip open.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

write_diary 3 5 "000800Breakfast" "010900Standup" "010930Dentist" "001200Lunch"
E2E_FAKETIME="2025-03-05 09:29:58" quimb_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95

popup=$(wait_window Dentist 10)
click_popup_button "$popup" goto
main=$(wait_window Quimb95 5)
e2e_wait_until 3 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $main ]" ||
    e2e_fail "the main window came back without the focus"
window_shown Dentist || e2e_fail "the go-to button closed the pop-up"

# Row 3, column 1: a space turns the alarm into done.
xdotool key space
sleep 0.2
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 grep -qa "020930Dentist" DIARY.DAT || e2e_fail "row 3 was not the selected one: $(grep -a '^[0-9]' DIARY.DAT)"
for kept in 000800Breakfast 010900Standup 001200Lunch; do
    grep -qa "^$kept" DIARY.DAT || e2e_fail "$kept changed: $(grep -a '^[0-9]' DIARY.DAT)"
done
echo PASS
