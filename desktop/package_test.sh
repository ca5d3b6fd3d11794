# The Debian package: built by cpack from the build directory, its control fields checked,
# unpacked into a scratch root with dpkg -x, and the program started from there under
# this test's Xvfb: its main window appears with the window class the desktop entry names,
# and at an alarm it loads the sound module from beside itself.
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$1
QUIMB95=/bin/true e2e_setup  # the program is the packaged one, unpacked below

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1 ||
    { cat "$E2E_DIR/cpack.log" >&2; e2e_fail "cpack failed"; }
deb=$(ls "$E2E_DIR"/package/quimb95_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quimb95 ] || e2e_fail "Package: $(field Package)"
[ "$(field Version)" = 2.7.4.4 ] || e2e_fail "Version: $(field Version)"
field Maintainer | grep -q 'Pellatine Labs' || e2e_fail "Maintainer: $(field Maintainer)"
# Found by dpkg-shlibdeps in the programs and the module.
for dep in libc6 libqt6widgets6 libqt6multimedia6 libical3; do
    field Depends | grep -q "\b$dep\b" || e2e_fail "Depends lacks $dep: $(field Depends)"
done

root=$E2E_DIR/root
dpkg -x "$deb" "$root"
QUIMB95=$root/usr/bin/quimb95
for f in usr/bin/quimb95 usr/bin/quimb95-export usr/lib/quimb95/quimb95_sound.so \
    usr/share/applications/quimb95.desktop usr/share/icons/hicolor/scalable/apps/quimb95.svg; do
    [ -e "$root/$f" ] || e2e_fail "the package lacks /$f"
done
file -L "$QUIMB95" | grep -q 'not stripped' && e2e_fail "the program is not stripped"
# No library search path, packaged or in the build tree: an empty entry would make the
# loader look in the working folder first.
for f in "$QUIMB95" "$root/usr/bin/quimb95-export" "$root/usr/lib/quimb95/quimb95_sound.so" \
    "$build/quimb95"; do
    readelf -d "$f" | grep -q -E 'RPATH|RUNPATH' && e2e_fail "$f carries a library search path"
done

# An alarm at 09:30 in the working directory's diary, the clock just before it. The
# program copies its installed sound into the empty working directory; the sound module
# is loaded when the alarm sounds.
write_diary 3 5 "010930Packaged alarm"
E2E_FAKETIME="2025-03-05 09:29:57" quimb_start
main=$(wait_window Quimb95)
class=$(xprop -id "$main" WM_CLASS)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/quimb95.desktop")
echo "$class" | grep -q "\"$wm_class\"" || e2e_fail "window class $class, the entry says $wm_class"
e2e_wait_until 10 cmp -s Quimb95.wav "$root/usr/share/quimb95/Quimb95.wav" ||
    e2e_fail "the installed alarm sound was not found"
wait_window "Packaged alarm" 15 >/dev/null
e2e_wait_until 15 grep -q "$root/usr/lib/quimb95/quimb95_sound.so" "/proc/$QUIMB_PID/maps" ||
    e2e_fail "the sound module was not loaded from the package"
echo PASS
