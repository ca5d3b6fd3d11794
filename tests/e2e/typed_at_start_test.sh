# What is typed the moment the window appears, while a large diary (100,000 entries and
# their DIARY.UID) is still being read beside it, lands in the whole diary: the hide that
# follows writes it with every other entry, and nothing else changes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../bench/make_data.sh"
e2e_setup
tray_start  # hiding needs a tray host

# Today (5 March) is left empty, so that the first row takes the text.
make_diary 100000 big.dat
awk 'BEGIN { slot = 0 } /^\377/ { slot++; print; next } slot != 68 { print }' big.dat >DIARY.DAT
rm big.dat
uids="$(dirname "$QUIMB95")/make_uid_file"
[ -x "$uids" ] && "$uids" "$WORK"
cp DIARY.DAT expected.dat

E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=$(wait_window Quimb95)
# At once: a click on the first row's text cell and the text.
xdotool mousemove --window "$main" 200 200 click 1
xdotool type --delay 20 "Typed at once"
xdotool key Return
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 20 grep -qa "Typed at once" DIARY.DAT || e2e_fail "the typed entry was not saved"
# The file is the old one with the typed line on today's day.
grep -av "Typed at once" DIARY.DAT >without.dat
cmp -s without.dat expected.dat || e2e_fail "other entries changed: $(cmp without.dat expected.dat)"
awk 'BEGIN { slot = 0 } /^\377/ { slot++; next } /Typed at once/ { print slot }' DIARY.DAT | grep -qx 68 ||
    e2e_fail "the typed entry is not on today's day"
echo PASS
