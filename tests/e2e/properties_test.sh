# The tray menu's "PODESAVANJA" opens "PRAVILA"; a calendar colour chosen there with the
# keyboard and kept with OK is in the settings file with the other twelve values, and
# the calendar shows it after a restart.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_setup
e2e_expect_boxes  # the test opens the colour chooser and answers it itself
tray_start

quimb_start
main=$(wait_window Quimb95)
e2e_wait_until 5 tray_icon || e2e_fail "no tray icon"
icon=$(tray_icon)

# The new data folder got the program's own alarm sound.
e2e_wait_until 5 test -s Quimb95.wav || e2e_fail "no Quimb95.wav in the data folder"
cmp -s Quimb95.wav "$(dirname "$QUIMB95")/Quimb95.wav" || e2e_fail "Quimb95.wav differs"

# From the bottom of the menu: "IZLAZ", then "PODESAVANJA".
xdotool mousemove --window "$icon" 8 8 click 3
e2e_wait_until 5 program_window_titled Quimb95 || e2e_fail "the tray menu did not open"
xdotool key Up Up Return
dialog=$(wait_window PRAVILA 5)
xdotool windowfocus --sync "$dialog"

# Alt+K presses "KALENDAR": the colour chooser; its HTML field takes the colour.
xdotool key alt+k
chooser=$(wait_window "Select Color" 5)
xdotool windowfocus --sync "$chooser"
xdotool key alt+h ctrl+a
xdotool type "#12a4e6"
xdotool key Return
wait_window_gone "Select Color"
xdotool windowfocus --sync "$dialog"
xdotool key Return
wait_window_gone PRAVILA

for name in ModemPort AlarmSound ColourCalendar ColourTree ColourCalculator ColourComingUp \
    ColourOverdue ColourToday FontName FontSize FontStyle OnTop ShowHints; do
    [ -n "$(setting "$name")" ] || e2e_fail "\"$name\" was not stored: $(cat "$SETTINGS")"
done
# 0x00BBGGRR: blue e6, green a4, red 12.
[ "$(setting ColourCalendar)" = "$((0xe6a412))" ] || e2e_fail "ColourCalendar=$(setting ColourCalendar)"
[ "$(setting AlarmSound)" = "Quimb95.wav" ] || e2e_fail "AlarmSound=$(setting AlarmSound)"
[ "$(setting ShowHints)" = "1" ] || e2e_fail "ShowHints=$(setting ShowHints)"

kill -TERM "$QUIMB_PID"
quimb_wait_exit 10

quimb_start
main=$(wait_window Quimb95)
sleep 1
# The calendar's body in the colour kept: a good many pixels of exactly that colour.
import -window "$main" "$E2E_DIR/main.png"
count=$(convert "$E2E_DIR/main.png" -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#12A4E6.*/\1/p')
[ "${count:-0}" -gt 1000 ] || e2e_fail "the calendar does not show #12A4E6 (${count:-0} pixels)"
echo PASS
