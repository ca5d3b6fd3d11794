# The Debian package as a distribution would take it (made by package_build.sh): its
# control fields, lintian with nothing to say about it, the same hardening in the Release
# build a packager makes. Then unpacked into a scratch root with dpkg -x and started from
# there under this test's Xvfb: its main window has the window class the desktop entry
# names, and at an alarm it loads the sound module from beside itself.
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$1
deb=$(ls "$2"/quimb95_*.deb)
QUIMB95=/bin/true e2e_setup  # the program is the packaged one, unpacked below
source_dir=$(cd "$(dirname "$0")/.." && pwd)
field() { dpkg-deb -f "$deb" "$1"; }

# ---- Fields ----
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")-1
[ "$(field Package)" = quimb95 ] || e2e_fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || e2e_fail "Version: $(field Version), not $version"
[ "$(dpkg-parsechangelog -l "$source_dir/desktop/changelog.Debian" -S Version)" = "$version" ] ||
    e2e_fail "desktop/changelog.Debian has no entry for $version at its top"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || e2e_fail "Architecture: $(field Architecture)"
field Maintainer | grep -q 'Pellatine Labs' || e2e_fail "Maintainer: $(field Maintainer)"
# Found by dpkg-shlibdeps in the programs and the module, and the X11 platform plugin.
for dep in libc6 libqt6widgets6 libqt6multimedia6 libical3 qt6-qpa-plugins; do
    field Depends | grep -q "\b$dep\b" || e2e_fail "Depends lacks $dep: $(field Depends)"
done
[ "$(field Recommends)" = "qt6-wayland, xdg-utils, qt6-translations-l10n" ] ||
    e2e_fail "Recommends: $(field Recommends)"
# The synopsis once, each line of the long description indented by one space, " ." alone
# between paragraphs.
description=$(field Description)
synopsis=$(head -n 1 <<<"$description")
[ -n "$synopsis" ] && [ "${#synopsis}" -le 80 ] || e2e_fail "synopsis: $synopsis"
long=$(tail -n +2 <<<"$description")
[ "$(grep -c . <<<"$long")" -ge 4 ] || e2e_fail "no long description: $description"
grep -qvE '^ [^ ]' <<<"$long" && e2e_fail "long description lines not indented by one space: $long"
grep -qxF ' .' <<<"$long" || e2e_fail "no paragraph break in the long description: $long"
grep -qF "$synopsis" <<<"$long" && e2e_fail "the long description repeats the synopsis"
# Nothing to do at install or removal: the sound module is no library for ldconfig.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'inst$|rm$' &&
    e2e_fail "the package has maintainer scripts"

# ---- lintian: silent, information and pedantic tags included ----
# (Its own remarks, such as that it runs as root, go to standard error.)
lintian --pedantic --display-info --fail-on none "$deb" >"$E2E_DIR/lintian.log" 2>"$E2E_DIR/lintian.err" ||
    e2e_fail "lintian did not run: $(cat "$E2E_DIR/lintian.err")"
[ ! -s "$E2E_DIR/lintian.log" ] || e2e_fail "lintian: $(cat "$E2E_DIR/lintian.log")"
# Silenced: only the tag for uploads to Debian, with its reason above it.
overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/quimb95)
[ "$(grep -v '^#' <<<"$overrides")" = \
    "quimb95: initial-upload-closes-no-bugs [usr/share/doc/quimb95/changelog.Debian.gz:1]" ] &&
    [ "$(head -c 2 <<<"$overrides")" = "# " ] || e2e_fail "lintian overrides: $overrides"

# ---- The Release build a packager makes gets the same hardening: configured, not built ----
cmake -S "$source_dir" -B "$E2E_DIR/release" -DCMAKE_BUILD_TYPE=Release >"$E2E_DIR/release.log" 2>&1 ||
    e2e_fail "the Release build could not be configured: $(tail "$E2E_DIR/release.log")"
compiles=$(grep '"command":' "$E2E_DIR/release/compile_commands.json")
for flag in -O3 -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Werror=format-security; do
    [ "$(grep -c -- " $flag " <<<"$compiles")" -eq "$(wc -l <<<"$compiles")" ] ||
        e2e_fail "the Release build compiles files without $flag"
done
grep -q -- '-Wl,-z,relro -Wl,-z,now' "$E2E_DIR/release/shell/CMakeFiles/quimb95.dir/link.txt" ||
    e2e_fail "the Release build links without relro and bind-now"

# ---- Unpacked into a scratch root ----
root=$E2E_DIR/root
dpkg -x "$deb" "$root"
QUIMB95=$root/usr/bin/quimb95
for f in usr/bin/quimb95 usr/bin/quimb95-export usr/lib/quimb95/quimb95_sound.so \
    usr/share/applications/quimb95.desktop usr/share/icons/hicolor/scalable/apps/quimb95.svg \
    usr/share/man/man1/quimb95.1.gz usr/share/doc/quimb95/copyright \
    usr/share/doc/quimb95/changelog.Debian.gz; do
    [ -e "$root/$f" ] || e2e_fail "the package lacks /$f"
done
file -L "$QUIMB95" | grep -q 'not stripped' && e2e_fail "the program is not stripped"
for f in "$QUIMB95" "$root/usr/bin/quimb95-export" "$root/usr/lib/quimb95/quimb95_sound.so" \
    "$build/quimb95"; do
    # No library search path, packaged or in the build tree: an empty entry would make the
    # loader look in the working folder first.
    readelf -d "$f" | grep -E 'RPATH|RUNPATH' && e2e_fail "$f carries a library search path"
    # The hardening lintian does not look for: the stack protector (its checks call
    # __stack_chk_fail), besides relro, bind-now and fortify, which it does.
    symbols=$(readelf --dyn-syms -W "$f")
    grep -q '__stack_chk_fail' <<<"$symbols" || e2e_fail "$f has no stack protector"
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
kill -TERM "$QUIMB_PID"
quimb_wait_exit 10
echo PASS
