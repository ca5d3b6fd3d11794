# A hand-made NOTES.DAT comes through a start, a hide and an exit byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start  # hiding needs a tray host; without one the window goes to the task bar

w64=""
for i in 1 2 3 4 5 6 7 8 9 10; do w64="${w64}0064"; done
{
    printf '\3771%s%s\r\n' "0$w64" "Moje beleške"
    printf '%s\r\n' "first line" "" "   indented, trailing blanks   "
    printf '\3772%s%s\r\n' "1${w64/0064/0120}" "Adresar"
    printf '%s\r\n' $'Ana\t011 123 456\tana@example.com' ""
    printf '\3773%s%s\r\n' "0$w64" ""
    printf '\3772%s%s\r\n' "0$w64" "@To Do"
    printf '%s\r\n' $'tab\tseparated \xe8\x9a'
} >NOTES.DAT
cp NOTES.DAT expected.dat

quimb_start
main=$(wait_window Quimb95)
close_window "$main"
wait_window_gone Quimb95
e2e_wait_until 5 test -f DIARY.DAT || e2e_fail "hiding did not write the data files"
cmp NOTES.DAT expected.dat || e2e_fail "hiding changed NOTES.DAT: $(od -c NOTES.DAT | head -20)"

kill -TERM "$QUIMB_PID"
quimb_wait_exit 10
cmp NOTES.DAT expected.dat || e2e_fail "exit changed NOTES.DAT"
# DiaryOld.txt comes with the first change of month (a new user's first minute), when
# the first tick is reached before the exit; the program's own alarm sound is put into a
# new data folder; DIARY.UID holds the entries' UIDs.
[ -z "$(ls -A | grep -v -E '^(NOTES\.DAT|DIARY\.DAT|DIARY\.UID|DiaryOld\.txt|expected\.dat|Quimb95\.wav)$')" ] ||
    e2e_fail "stray files left: $(ls -A)"
echo PASS
