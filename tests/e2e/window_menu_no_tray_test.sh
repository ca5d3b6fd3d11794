# A desktop without a tray host, under a real window manager: the window's own keys and
# menu stand in for the tray's. An alarm's strip takes no keyboard; Ctrl+G goes from
# another day to the alarm's entry (its kind column selected: Space marks it done),
# Ctrl+Shift+G closes the strip, and F10, Up (to the last item, "IZLAZ") and Return end
# the program with what was done in DIARY.DAT.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm_lib.sh"
e2e_setup
wm_start

write_diary 3 5 "010930Dentist"
E2E_FAKETIME="2025-03-05 09:29:57" quimb_start
main=$(wm_wait_window Quimb95)
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus Quimb95

wm_wait_window Dentist 10 >/dev/null
sleep 0.3
[ "$(focused_title)" = Quimb95 ] || e2e_fail "the strip took the keyboard: \"$(focused_title)\""
key alt+Right  # another day shown
key ctrl+g
key space      # the alarm's kind: done
key ctrl+shift+g
wm_wait_window_gone Dentist
wait_focus Quimb95

key F10
key Up Return
quimb_wait_exit 10
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "the program ended with status $QUIMB_STATUS"
grep -qa $'^020930Dentist\r$' DIARY.DAT ||
    e2e_fail "the entry was not marked done through Ctrl+G: $(grep -a '^[0-9]' DIARY.DAT)"
echo PASS
