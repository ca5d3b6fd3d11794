# Dialling and e-mail from a typed page: with the desktop's dialer chosen (the first
# start's setting), Ctrl+S on an address and Ctrl+D on a number hand exactly one
# mailto: and one tel: URL to the desktop's opener, which a stub on PATH records. The
# address's "?" reaches the mail program as part of the address, never as a header.
source "$(dirname "$0")/lib.sh"
e2e_setup

mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$WORK/opened.txt"
STUB
# The desktop has a program for both schemes (the program asks before it opens).
printf '#!/bin/sh\necho stub.desktop\n' >"$E2E_DIR/bin/xdg-mime"
chmod +x "$E2E_DIR/bin/xdg-open" "$E2E_DIR/bin/xdg-mime"
export PATH="$E2E_DIR/bin:$PATH"

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

quimb_start
main=$(wait_window Quimb95)
xdotool windowfocus --sync "$main"
key ctrl+Tab
key Escape  # the tree
key Tab     # the memo
xdotool type --delay 40 "Ana 011 234 567"
key Return
xdotool type --delay 40 "ana@x.rs?attach=/etc/passwd"
sleep 0.3
key ctrl+s  # the caret ends the address
e2e_wait_until 5 test -s opened.txt || e2e_fail "no mail program was started"
key Up End  # sending left the caret at the address's start; to the end of the number
key ctrl+d
e2e_wait_until 5 bash -c '[ "$(wc -l <opened.txt)" -ge 2 ]' || e2e_fail "no dialer was started: $(cat opened.txt)"
sleep 0.5
printf '%s\n' 'mailto:ana@x.rs%3Fattach=/etc/passwd' 'tel:011234567' >expected.txt
diff -u expected.txt opened.txt || e2e_fail "the desktop was handed other URLs"
echo PASS
