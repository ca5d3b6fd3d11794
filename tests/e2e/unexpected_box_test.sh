# A box that a test does not expect fails that test within seconds, with the box's text,
# instead of waiting for a person: here a test hides the window after another program
# replaced DIARY.DAT (the hide tells it in a box, a moment after the window went) and then
# waits a minute for the window to go and for its next step, as if it had not thought of
# the box.
source "$(dirname "$0")/lib.sh"
e2e_setup

cat >inner_test.sh <<INNER
source "$(dirname "$0")/lib.sh"
e2e_setup
tray_start
write_diary 3 5 "010930Dentist"
E2E_FAKETIME="2025-03-05 10:00:00" quimb_start
main=\$(wait_window Quimb95 60)
DIARY_OUT=theirs.tmp write_diary 11 3 "010800Written by another program"
mv theirs.tmp DIARY.DAT
date +%s%N >"$WORK/box_opened"
close_window "\$main"
wait_window_gone Quimb95 60
e2e_wait_until 60 test -e next_step  # what it waits for next, which never comes
echo "went on past the box"
INNER
status=0
bash inner_test.sh >inner.out 2>&1 || status=$?
end=$(date +%s%N)
[ -s box_opened ] || { cat inner.out >&2; e2e_fail "the inner test did not get to the hide"; }
took_ms=$(((end - $(cat box_opened)) / 1000000))
echo "the test with the box ended ${took_ms} ms after the hide that opened it, with status $status:"
cat inner.out

[ "$status" -ne 0 ] || e2e_fail "the test passed although a box opened"
[ "$took_ms" -lt 10000 ] || e2e_fail "the failure took $took_ms ms"
grep -q "a box nobody answers.*DIARY.DAT was changed by another program" inner.out ||
    e2e_fail "the failure does not give the box's text"
grep -q "went on past the box" inner.out && e2e_fail "the test went on past the box"
echo PASS
