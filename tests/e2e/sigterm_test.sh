# SIGTERM (as at the end of the session) writes the data and the window placement, then
# the program ends with status 0. The diary it read comes back as it was.
# e2e-labels: sanitizer
source "$(dirname "$0")/lib.sh"
e2e_setup

write_diary 6 15 "010930Dentist" "000000Bring the papers"
cp DIARY.DAT expected.dat
quimb_start
wait_window Quimb95 >/dev/null
kill -TERM "$QUIMB_PID"
quimb_wait_exit 5
[ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "ended with status $QUIMB_STATUS"
cmp -s DIARY.DAT expected.dat || e2e_fail "DIARY.DAT differs after the round trip"
for name in WinLeft WinTop WinWidth WinHeight WinSplit; do
    [ -n "$(setting "$name")" ] || e2e_fail "setting $name not written: $(cat "$SETTINGS")"
done
[ "$(setting WinWidth)" -eq 449 ] || e2e_fail "WinWidth $(setting WinWidth)"
[ "$(setting WinSplit)" -eq 129 ] || e2e_fail "WinSplit $(setting WinSplit)"

# The placement is read back at the next start, and SIGINT and SIGHUP end it the same way.
sed -i 's/^WinWidth=.*/WinWidth=520/; s/^WinHeight=.*/WinHeight=410/' "$SETTINGS"
for sig in INT HUP; do
    quimb_start
    main=$(wait_window Quimb95)
    geometry=$(xdotool getwindowgeometry "$main")
    echo "$geometry" | grep -q "Geometry: 520x410" || e2e_fail "placement not applied: $geometry"
    kill -"$sig" "$QUIMB_PID"
    quimb_wait_exit 5
    [ "$QUIMB_STATUS" -eq 0 ] || e2e_fail "SIG$sig: ended with status $QUIMB_STATUS"
    [ "$(setting WinWidth)" -eq 520 ] || e2e_fail "SIG$sig: WinWidth $(setting WinWidth)"
done
echo PASS
