#!/usr/bin/env bash
# The installed tree as a desktop sees it: cmake --install into a scratch prefix, then the
# desktop entry, the AppStream data and the manual pages through their validators, the
# icon in every size, and the programs and the sound module where the program looks.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/quimb95.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for key in 'Name=Quimb95' 'GenericName=Organizer' 'Categories=Office;Calendar;' 'Icon=quimb95' \
    'StartupWMClass=Quimb95'; do
    grep -qx "$key" "$desktop" || fail "the desktop entry lacks $key"
done
# The entry's program is the installed one, and it starts it in the data folder; a menu
# shows the entry only while the program is there.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "quimb95 --data-folder" ] || fail "Exec=$exec_line"
grep -qx 'TryExec=quimb95' "$desktop" || fail "the desktop entry lacks TryExec=quimb95"

metainfo=$prefix/share/metainfo/org.pellatine.quimb95.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">quimb95.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"

# Compressed, as Debian installs them.
for page in quimb95 quimb95-export; do
    man=$prefix/share/man/man1/$page.1.gz
    [ -f "$man" ] || fail "no manual page $page.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done
for option in NOTRAY data-folder; do
    zcat "$prefix/share/man/man1/quimb95.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" ||
        fail "the manual page does not tell $option"
done

for side in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${side}x${side}/apps/quimb95.png
    [ "$(identify -format '%m %w %h' "$png")" = "PNG $side $side" ] || fail "icon $png"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/quimb95.svg" || fail "no scalable icon"

[ -x "$prefix/bin/quimb95" ] || fail "no bin/quimb95"
[ -x "$prefix/bin/quimb95-export" ] || fail "no bin/quimb95-export"
[ -f "$prefix/lib/quimb95/quimb95_sound.so" ] || fail "no lib/quimb95/quimb95_sound.so"
[ "$(head -c 4 "$prefix/share/quimb95/Quimb95.wav")" = RIFF ] || fail "no share/quimb95/Quimb95.wav"
echo PASS
