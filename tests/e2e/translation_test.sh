# The windows speak the desktop's language: under en_US the tabs, buttons, calendar and
# overdue count read in English; under sr_RS@latin the overdue count, the calendar, the
# day's heading and the error texts read in Serbian, with its own letters; under C the
# source texts stay. The help reads in the same language. Read as a screen reader reads them (AT-SPI on a session bus of the
# test's own); the error boxes as the box guard reports them.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_own_session_bus "$@"
e2e_expect_boxes
e2e_a11y_setup
# A box ends the program with its text in the log: how the test reads the error boxes.
export QUIMB95_TEST_BOXES=fail
atspi() { /usr/bin/python3 "$here/atspi.py" "$QUIMB_PID" "$@"; }
has() {
    atspi find Quimb95 "$1" 5 >/dev/null || e2e_fail "under $LANG no \"$1\": $(atspi texts Quimb95 | head -n 60)"
}
named() {
    atspi name Quimb95 "$1" "$2" >/dev/null || e2e_fail "under $LANG no $1 \"$2\": $(atspi texts Quimb95 | head -n 60)"
}
stop() {
    kill -TERM "$QUIMB_PID"
    quimb_wait_exit 10
}
# Starts the program under the language and waits for its window in the tree.
start_in() {
    export LANG=$1
    E2E_FAKETIME="2025-03-05 09:59:40" quimb_start -NOTRAY
    wait_window Quimb95 >/dev/null
    atspi wait Quimb95 20 || e2e_fail "the window is not in the accessibility tree"
}
# Ends the program with a box it cannot keep open (the box guard) and prints the box's
# report; the log starts afresh.
box_report() {
    local wait
    "$@"
    # Not through e2e_wait_until, which fails the test at the box.
    for wait in $(seq 100); do kill -0 "$QUIMB_PID" 2>/dev/null && sleep 0.1; done
    kill -0 "$QUIMB_PID" 2>/dev/null && e2e_fail "the box did not end the program"
    grep -a -F "$E2E_BOX_MARK" "$E2E_DIR/quimb.log" || e2e_fail "no box"
    mv "$E2E_DIR/quimb.log" "$E2E_DIR/box.log"
}
# F1 on the diary page opens the help in the windows' language, at the diary's section.
help_reads() {
    xdotool windowfocus --sync "$(top_windows Quimb95 | head -n 1)"
    xdotool key --clearmodifiers F1
    atspi wait "$1" 10 || e2e_fail "under $LANG no help window \"$1\""
    atspi find "$1" "$2" 5 >/dev/null ||
        e2e_fail "under $LANG the help does not read \"$2\": $(atspi texts "$1" | head -n 20)"
}
# A 09:00 alarm not yet acknowledged: one overdue at 09:59.
write_diary 3 5 "000800Breakfast" "010900Standup"

start_in en_US.UTF-8
for tab in CALENDAR "NOTES / DATA" CALCULATOR; do named page_tab "$tab"; done
named push_button TODAY
named push_button FIND
named table "March 2025"
has "Wed, 5 Mar 2025"
has "1 Overdue Events"
help_reads "Quimb95 - HELP" "The buttons: TODAY goes to today, ALARMS lists the alarms"
stop

start_in sr_RS.UTF-8@latin
for tab in KALENDAR "NOTAR / BAZE" DIGITRON; do named page_tab "$tab"; done
named push_button NAĐI
named table "Mart 2025"
has "sre, 5 mar 2025"
has "1 zakasneli alarm"
help_reads "Quimb95 - POMOĆ" "Dugmad: DANAS ide na današnji dan, ALARMI navodi alarme"
# The find's "NOT Found", in Serbian.
find_nothing() {
    xdotool windowfocus --sync "$(top_windows Quimb95 | head -n 1)"
    xdotool key --clearmodifiers ctrl+f
    atspi wait 'TRAŽI?' 5 || e2e_fail "no find window"
    sleep 0.3
    xdotool type --delay 20 qqqq
    xdotool key --clearmodifiers Return
}
report=$(box_report find_nothing)
case $report in
    *'"PORUKA": qqqq  NIJE pronađeno'*) ;;
    *) e2e_fail "the find's message under $LANG: $report" ;;
esac
report=$(box_report quimb_start /NOTRAY)
case $report in
    *'"PORUKA": Neispravan parametar: /NOTRAY'*) ;;
    *) e2e_fail "the parameter's message under $LANG: $report" ;;
esac

# sr_RS without "@latin" (Cyrillic) has the Latin translation, all of it Latin.
start_in sr_RS.UTF-8
named page_tab "NOTAR / BAZE"
named table "Mart 2025"
has "1 zakasneli alarm"
help_reads "Quimb95 - POMOĆ" "Dugmad: DANAS ide na današnji dan, ALARMI navodi alarme"
stop

# Without a translation for the language, the source texts.
start_in C.UTF-8
help_reads "Quimb95 - POMOC" "The buttons: DANAS goes to today, ALARMI lists the alarms"
stop
report=$(LANG=C.UTF-8 box_report quimb_start /NOTRAY)
case $report in
    *'"PORUKA": Invalid Parameter: /NOTRAY'*) ;;
    *) e2e_fail "the parameter's message under C: $report" ;;
esac
echo PASS
