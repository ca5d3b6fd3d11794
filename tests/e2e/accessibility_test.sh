# A screen reader can read and work every window: on the accessibility bus, read through
# AT-SPI as Orca reads it, no control or heading of the day page, the notes page, the
# calculator, the find, schedule and properties windows and an alarm's strip is without a
# name; a day's entry, the calendar's days and what the calculator holds are in the tree;
# buttons, days and page tabs are pressed through their actions; what changes is told (the
# day selected, the month shown, X, the mode, the overdue count); a new alarm's strip is
# told as a notification and is not made the active window.
# The program and the test's reader share a session bus of their own, with the
# accessibility bus and its registry that at-spi2-core starts on it.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_own_session_bus "$@"
source "$here/alarm_lib.sh"
e2e_a11y_setup
# The reader (Debian's Python, which has pyatspi; another python3 may come first on the
# path) runs beside the test for all its looks; atspi_start after the program's start.
atspi_start() {
    coproc ATSPI { exec /usr/bin/python3 "$here/atspi.py" "$QUIMB_PID" serve; }
    E2E_PIDS+=("$ATSPI_PID")
}
atspi() {
    local line
    printf '%q ' "$@" >&"${ATSPI[1]}"
    echo >&"${ATSPI[1]}"
    while IFS= read -r line <&"${ATSPI[0]}"; do
        case $line in
            $'\x1e'*) return "${line#$'\x1e'}" ;;
        esac
        printf '%s\n' "$line"
    done
    e2e_fail "the accessibility reader ended"
}
# What the program tells a screen reader goes to $EVENTS, from the start to the end of the
# test, as a line each.
listen_all() {
    EVENTS=$E2E_DIR/events
    /usr/bin/python3 "$here/atspi.py" "$QUIMB_PID" listen 120 >"$EVENTS" 2>&1 &
    E2E_PIDS+=("$!")
    e2e_wait_until 10 grep -q '^ready' "$EVENTS" || e2e_fail "no event listener: $(cat "$EVENTS")"
}
heard() {
    e2e_wait_until 5 grep -qF "$1" "$EVENTS" || e2e_fail "not told: $1"
}
# Every control and heading of the window named; what is unnamed goes to the log.
all_named() {
    local report
    report=$(atspi audit "$1") || e2e_fail "cannot read \"$1\": $report"
    echo "$1: ${report##*$'\n'}"
    case ${report##*$'\n'} in
        "controls 0/"*" headers 0/"*) ;;
        *) e2e_fail "unnamed in \"$1\":"$'\n'"$report" ;;
    esac
}

tray_start
write_diary 3 5 "000800Breakfast" "011000Call Ana" "011230Lunch" "020930Dentist"
E2E_FAKETIME="2025-03-05 09:59:40" quimb_start
main=$(wait_window Quimb95)
atspi_start
atspi wait Quimb95 20
listen_all

# The day page.
all_named Quimb95
atspi find Quimb95 Lunch >/dev/null || e2e_fail "the entry Lunch is not in the tree"
atspi find Quimb95 "Wed, 5 Mar 2025" >/dev/null || e2e_fail "the day shown is not in the tree"
atspi name Quimb95 table "March 2025" >/dev/null || e2e_fail "the calendar is not named by its month"
atspi find Quimb95 "31" >/dev/null || e2e_fail "the calendar's days are not in the tree"
atspi press Quimb95 push_button "next month"
atspi name Quimb95 table "April 2025" >/dev/null || e2e_fail "next month did not show April"
atspi press Quimb95 push_button "previous month"
atspi name Quimb95 table "March 2025" >/dev/null || e2e_fail "previous month did not show March"
# A day pressed through its cell is shown, and the change is told: the day selected, the
# grid's new name, the month when it moves.
atspi press Quimb95 table_cell 12
atspi name Quimb95 table "Wed, 12 Mar 2025" >/dev/null || e2e_fail "the day pressed is not shown"
atspi press Quimb95 push_button "next month"
heard 'object:state-changed:selected table_cell "12" [Wednesday 12 March 2025, selected'
heard 'object:property-change:accessible-name table "Wed, 12 Mar 2025"'
heard 'object:property-change:accessible-name table "April 2025"'
atspi press Quimb95 push_button "previous month"
atspi press Quimb95 push_button DANAS
atspi name Quimb95 table "Wed, 5 Mar 2025" >/dev/null || e2e_fail "DANAS did not show today"
# A key that changes the current cell has its new words told: "+" moves Breakfast's time on.
point=$(atspi where Quimb95 table_cell 08:00) || e2e_fail "no cell 08:00: $point"
xdotool mousemove $point click 1
xdotool key plus
heard 'object:property-change:accessible-name table_cell "08:15"'
xdotool key minus

# The find and schedule windows, opened by their buttons' actions.
atspi press Quimb95 push_button NADJI
atspi wait 'TRAZI?' 5
all_named 'TRAZI?'
atspi press 'TRAZI?' push_button ZATVORI
atspi press Quimb95 push_button ALARMI
atspi wait Schedule 5
all_named Schedule
atspi find Schedule Lunch >/dev/null || e2e_fail "the schedule does not list Lunch"
atspi press Schedule push_button DA

# The notes page.
atspi press Quimb95 page_tab "NOTAR / BAZE"
atspi find Quimb95 "NOTES ALATI" 5 >/dev/null || e2e_fail "the notes page did not come"
all_named Quimb95

# The calculator page: 12345 keyed in through the keys' actions shows in X.
atspi press Quimb95 page_tab DIGITRON
atspi find Quimb95 "square root" 5 >/dev/null || e2e_fail "the calculator's keys are not named"
for digit in 1 2 3 4 5; do atspi press Quimb95 push_button "$digit"; done
atspi find Quimb95 "X: 12345" 5 >/dev/null || e2e_fail "X does not read 12345"
all_named Quimb95
# What changes is told: X as it is typed, the mode.
atspi press Quimb95 push_button 6
atspi press Quimb95 check_box hexadecimal
heard 'object:property-change:accessible-name list_item "X: 123456"'
heard 'object:property-change:accessible-description list "DIGITRON" [hexadecimal mode]'
atspi press Quimb95 check_box hexadecimal

# The properties window, from the tray menu.
icon=$(tray_icon)
xdotool mousemove --window "$icon" 8 8 click 3
e2e_wait_until 5 program_window_titled Quimb95 || e2e_fail "the tray menu did not open"
xdotool key Up Up Return
atspi wait PRAVILA 5
all_named PRAVILA
atspi press PRAVILA push_button PONISTI

# At 10:00 the alarm's strip comes, in the tree as a notification that tells its time and
# text, and it is not made the active window.
atspi wait "10:00 Call Ana" 40
info=$(atspi info "10:00 Call Ana")
case $info in
    'notification "10:00 Call Ana" [alarm] '*) ;;
    *) e2e_fail "the alarm's strip reads: $info" ;;
esac
case " $info " in *" active "* | *" focused "*) e2e_fail "the strip took the focus: $info" ;; esac
atspi name "10:00 Call Ana" push_button "OBRISATI PORUKU" >/dev/null || e2e_fail "the strip's buttons are not named"
all_named "10:00 Call Ana"
heard 'object:state-changed:showing notification "10:00 Call Ana" [alarm]'
heard 'object:property-change:accessible-name label "1 Overdue Events"'
echo PASS
