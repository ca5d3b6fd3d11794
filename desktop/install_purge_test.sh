# The Debian package (made by package_build.sh) installed on this machine with apt as a
# user would, started from its desktop entry as a menu starts it, given a log-in entry
# through its properties dialog, and purged: none of its files may be left, the user's
# data stay, and the session passes over the log-in entry instead of failing at every
# log-in. Needs root and a machine without the package (the CI machine); skipped
# otherwise (status 77).
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/alarm_lib.sh"
deb=$(ls "$2"/quimb95_*.deb)
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f '${db:Status-Status}' quimb95 2>/dev/null | grep -qv '^not-installed$'; then
    echo "SKIP: quimb95 is installed on this machine; left alone"
    exit 77
fi
QUIMB95=/bin/true e2e_setup  # the program is the installed one

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300 "$@"; }
purge_package() {
    dpkg-query -W quimb95 >/dev/null 2>&1 && apt_get purge quimb95 >>"$E2E_DIR/apt.log" 2>&1
    return 0
}
# The package goes whatever happens; the test's status is the one e2e_cleanup reports.
purge_and_clean_up() {
    local status=$?
    purge_package
    (exit "$status")
    e2e_cleanup
}
trap purge_and_clean_up EXIT
apt_get install --no-install-recommends "$deb" >"$E2E_DIR/apt.log" 2>&1 ||
    e2e_fail "apt-get install failed: $(cat "$E2E_DIR/apt.log")"
[ "$(dpkg-query -W -f '${db:Status-Abbrev}' quimb95)" = "ii " ] || e2e_fail "not installed"
mapfile -t installed < <(dpkg-query -L quimb95)

# A menu starts the entry by its file: gio honours TryExec and Exec as desktops do. The
# program works in the data folder of the user it runs for, here a scratch home.
export HOME=$E2E_DIR/home
mkdir -p "$HOME"
unset QUIMB95_DATA QUIMB95_IN_DATA_FOLDER
tray_start
(cd / && gio launch /usr/share/applications/quimb95.desktop) >>"$E2E_DIR/quimb.log" 2>&1 ||
    e2e_fail "gio could not start the menu entry"
main=$(wait_window Quimb95)
QUIMB_PID=$(xdotool getwindowpid "$main")
E2E_PIDS+=("$QUIMB_PID")
[ "$(readlink "/proc/$QUIMB_PID/exe")" = /usr/bin/quimb95 ] || e2e_fail "not the installed program"
[ "$(readlink "/proc/$QUIMB_PID/cwd")" = "$HOME/Quimb95" ] ||
    e2e_fail "works in $(readlink "/proc/$QUIMB_PID/cwd"), not in the data folder"
window_shown PORUKA && e2e_fail "the menu's start showed a message box"

# The user asks for the log-in start in the properties dialog, through the tray menu.
e2e_wait_until 5 tray_icon || e2e_fail "no tray icon"
xdotool mousemove --window "$(tray_icon)" 8 8 click 3
e2e_wait_until 5 program_window_titled Quimb95 || e2e_fail "the tray menu did not open"
xdotool key Up Up Return
dialog=$(wait_window PRAVILA 5)
xdotool windowfocus --sync "$dialog"
# The check box's mnemonic clicks it as a press seen for a moment: OK after that.
xdotool key alt+r
sleep 0.5
xdotool key Return
wait_window_gone PRAVILA
autostart=$XDG_CONFIG_HOME/autostart/quimb95.desktop
e2e_wait_until 5 test -f "$autostart" || e2e_fail "no log-in entry was written"
grep -qx 'Exec=/usr/bin/quimb95 --data-folder' "$autostart" || e2e_fail "log-in entry: $(cat "$autostart")"
# The session's view of it (systemd's reader of the autostart folders): a start.
autostart_units() {
    rm -rf "$E2E_DIR/units" && mkdir "$E2E_DIR/units"
    SYSTEMD_LOG_LEVEL=debug XDG_CONFIG_DIRS=$E2E_DIR/none /usr/lib/systemd/user-generators/systemd-xdg-autostart-generator \
        "$E2E_DIR/units" "$E2E_DIR/units" "$E2E_DIR/units" 2>>"$E2E_DIR/generator.log"
    grep -rh '^ExecStart=' "$E2E_DIR/units" 2>/dev/null || true
}
[ "$(autostart_units)" = "ExecStart=:/usr/bin/quimb95 --data-folder" ] ||
    e2e_fail "the session would not start it: $(autostart_units) $(cat "$E2E_DIR/generator.log")"

# Not this shell's child (gio started it): its end is seen, its status is not.
kill -TERM "$QUIMB_PID"
e2e_wait_until 10 bash -c "! kill -0 $QUIMB_PID" || e2e_fail "the program did not end"
[ -s "$HOME/Quimb95/DIARY.DAT" ] || e2e_fail "no DIARY.DAT in the data folder"

apt_get purge quimb95 >>"$E2E_DIR/apt.log" 2>&1 || e2e_fail "apt-get purge failed: $(cat "$E2E_DIR/apt.log")"
dpkg-query -W quimb95 >/dev/null 2>&1 && e2e_fail "dpkg still knows quimb95"
left=()
for f in "${installed[@]}"; do
    # Folders that other packages share (/usr/bin, the icon theme's) stay; none of ours.
    if [ -d "$f" ] && [ ! -L "$f" ]; then
        case $f in */quimb95 | */quimb95/*) [ -e "$f" ] && left+=("$f") ;; esac
    elif [ -e "$f" ] || [ -L "$f" ]; then
        left+=("$f")
    fi
done
shopt -s nullglob
left+=(/var/lib/dpkg/info/quimb95.*)
shopt -u nullglob
[ ${#left[@]} -eq 0 ] || e2e_fail "left after the purge: ${left[*]}"
# The user's files are theirs: the data and the log-in entry stay, and the session now
# passes over the entry instead of failing at every log-in.
[ -s "$HOME/Quimb95/DIARY.DAT" ] || e2e_fail "the purge took the user's data"
[ -z "$(autostart_units)" ] || e2e_fail "the session would still start it: $(autostart_units)"
grep -q 'could not find TryExec= binary /usr/bin/quimb95' "$E2E_DIR/generator.log" ||
    e2e_fail "the generator said: $(cat "$E2E_DIR/generator.log")"
echo "installed ${#installed[@]} paths, started from the menu, purged: nothing left"
echo PASS
