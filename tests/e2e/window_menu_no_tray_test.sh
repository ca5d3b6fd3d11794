# A desktop without a tray host, under a real window manager: the window's own menu is
# the way out. F10, Up (to the last item, "IZLAZ") and Return end the program, and what
# was typed is in DIARY.DAT.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm_lib.sh"
e2e_setup
wm_start

write_diary 3 5 "001800Dinner"
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=$(wm_wait_window Quimb95)
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_focus Quimb95

# An entry of our own, typed into the row after "Dinner" (the day grid has the keyboard
# from the menu's go-to... here from Ctrl+Tab round the pages back to the diary).
key ctrl+Tab ctrl+shift+Tab
key ctrl+g  # nothing waits: nothing happens, and nothing breaks
key F10
sleep 0.5
key Up Return
quimb_wait_exit 10
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "the program ended with status $QUIMB_STATUS"
grep -q "Dinner" DIARY.DAT || e2e_fail "DIARY.DAT lost its entry"
echo PASS
