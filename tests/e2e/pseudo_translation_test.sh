# No text a user reads escapes translation: under a pseudo-translation that puts every
# translated text in brackets, every window read as a screen reader reads it (the three
# pages, the find, schedule and properties windows, the about box and an alarm's strip)
# shows no words of the program outside brackets (untranslated_text.py says which texts
# are no words of the program: numbers, dates, paths, the test's own entries).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_own_session_bus "$@"
e2e_a11y_setup
[ -f "${QUIMB95_PSEUDO_TRANSLATIONS:-}/quimb95_en.qm" ] ||
    e2e_fail "no pseudo-translation in \"${QUIMB95_PSEUDO_TRANSLATIONS:-}\" (target pseudo_translation)"
export LANG=en_US.UTF-8 QUIMB95_TRANSLATIONS=$QUIMB95_PSEUDO_TRANSLATIONS
atspi() { /usr/bin/python3 "$here/atspi.py" "$QUIMB_PID" "$@"; }
entries=(Breakfast "Call Ana")
# Every text of the window that escaped, or the test fails naming them.
all_wrapped() {
    local texts escaped
    texts=$(atspi texts "$1") || e2e_fail "cannot read \"$1\": $texts"
    [ -n "$texts" ] || e2e_fail "no texts in \"$1\""
    escaped=$(/usr/bin/python3 "$here/untranslated_text.py" "${entries[@]}" <<<"$texts") ||
        e2e_fail "untranslated in \"$1\":"$'\n'"$escaped"
    echo "$1: $(wc -l <<<"$texts") texts, all translated"
}

write_diary 3 5 "000800Breakfast" "011000Call Ana"
E2E_FAKETIME="2025-03-05 09:59:40" quimb_start -NOTRAY
main=$(wait_window Quimb95)
atspi wait Quimb95 20 || e2e_fail "the window is not in the accessibility tree"
atspi name Quimb95 page_tab "[KALENDAR]" >/dev/null || e2e_fail "the pseudo-translation is not loaded"
all_wrapped Quimb95
atspi press Quimb95 page_tab "[NOTAR / BAZE]"
atspi find Quimb95 "[NOTES ALATI]" 5 >/dev/null || e2e_fail "the notes page did not come"
all_wrapped Quimb95
atspi press Quimb95 page_tab "[DIGITRON]"
atspi find Quimb95 "[square root]" 5 >/dev/null || e2e_fail "the calculator page did not come"
all_wrapped Quimb95
atspi press Quimb95 page_tab "[KALENDAR]"

atspi press Quimb95 push_button "[NADJI]"
atspi wait '[TRAZI?]' 5 || e2e_fail "no find window"
all_wrapped '[TRAZI?]'
atspi press '[TRAZI?]' push_button "[ZATVORI]"
atspi press Quimb95 push_button "[ALARMI]"
atspi wait '[Schedule]' 5 || e2e_fail "no schedule window"
all_wrapped '[Schedule]'
atspi press '[Schedule]' push_button "[DA]"

# The properties and the about box, from the window's menu.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers F10
sleep 0.5
xdotool key d
atspi wait '[PRAVILA]' 5 || e2e_fail "no properties window"
all_wrapped '[PRAVILA]'
atspi press '[PRAVILA]' push_button "[PONISTI]"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers F10
sleep 0.5
xdotool key i
atspi wait '[I N F O]' 5 || e2e_fail "no about box"
all_wrapped '[I N F O]'
atspi press '[I N F O]' push_button "[OK]"

# At 10:00 the alarm's strip.
atspi wait "10:00 Call Ana" 40 || e2e_fail "no alarm strip"
all_wrapped "10:00 Call Ana"
echo PASS
