# Every window of the program carries its icon (the tray's calendar page) in _NET_WM_ICON,
# in the usual sizes, each drawn for its own pixels, so window managers need not show a
# generic one nor scale another size.
source "$(dirname "$0")/lib.sh"
e2e_setup

icon_sizes() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
expected="Icon (16 x 16) Icon (22 x 22) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) "
# The icon may follow the window's mapping by a moment on a busy machine.
has_icons() { [ "$(icon_sizes "$1")" = "$expected" ]; }

quimb_start -NOTRAY
main=$(wait_window Quimb95)
e2e_wait_until 5 has_icons "$main" ||
    e2e_fail "main window icon: '$(xprop -id "$main" _NET_WM_ICON | head -c 200)'"

# A window made later, the help window, carries it as well.
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F1
help=$(wait_window "Quimb95 - POMOC" 15)
e2e_wait_until 5 has_icons "$help" ||
    e2e_fail "help window icon: '$(xprop -id "$help" _NET_WM_ICON | head -c 200)'"
echo PASS
