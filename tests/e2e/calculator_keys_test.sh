# On the calculator page the keyboard drives the calculator, and Ctrl+C puts X on the
# desktop's clipboard.
source "$(dirname "$0")/lib.sh"
e2e_setup
command -v xclip >/dev/null || e2e_fail "xclip is not installed"

quimb_start -NOTRAY
main=$(wait_window Quimb95)
xdotool windowfocus --sync "$main"
e2e_wait_until 10 bash -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $main ]" ||
    e2e_fail "the main window did not get the focus"
# KALENDAR, NOTAR / BAZE, DIGITRON.
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab
xdotool type --delay 20 "2"
xdotool key Return
xdotool type --delay 20 "3*"
xdotool key --clearmodifiers ctrl+c
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
e2e_wait_until 15 bash -c "[ \"\$(timeout 2 xclip -o -selection clipboard 2>/dev/null)\" = 6 ]" ||
    e2e_fail "the clipboard holds \"$(clipboard)\", not 6"
quimb_running || e2e_fail "the program ended"
echo PASS
