# Helpers of the alarm pop-up tests, on top of lib.sh (source that first).

E2E_T0=0
# Starts the clock of the test: elapsed_ms counts from here.
mark_start() { E2E_T0=$(date +%s%N); }
elapsed_ms() { echo $((($(date +%s%N) - E2E_T0) / 1000000)); }

# X Y W H of a window, one line.
window_box() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# The pop-up's buttons sit at its right end, 25 pixels each inside a 1-pixel frame:
# the go-to button left of the close button.
click_popup_button() {
    local id=$1 which=$2 x y w h bx
    read -r x y w h < <(window_box "$id")
    case $which in
        close) bx=$((w - 1 - 12)) ;;
        goto) bx=$((w - 1 - 25 - 12)) ;;
    esac
    xdotool mousemove --window "$id" "$bx" 13 click 1
}

# A fingerprint of what the tray icon shows now.
tray_picture() { import -window "$1" rgb:- 2>/dev/null | md5sum | cut -c1-16; }

# The distinct pictures the tray icon shows over the given milliseconds, one a line.
tray_pictures_over() {
    local icon=$1 ms=$2 end
    end=$(($(date +%s%N) + ms * 1000000))
    while [ "$(date +%s%N)" -lt "$end" ]; do
        tray_picture "$icon"
        sleep 0.1
    done | sort -u
}

# Visible top-level windows of the program whose title matches the regular expression.
popups_named() { xdotool search --all --onlyvisible --maxdepth 1 --pid "$QUIMB_PID" --name "$1" 2>/dev/null; }

# Whether a visible top-level window of the program carries exactly this title as the
# program reports it (menus are found this way; a title search misses them).
program_window_titled() {
    local w
    for w in $(xdotool search --onlyvisible --maxdepth 1 --pid "$QUIMB_PID" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

# The program's icon inside the tray: its one window that is not a top-level window
# (pop-ups are top-level windows of the program as well).
tray_icon() {
    local top w
    top=" $(xdotool search --maxdepth 1 --pid "$QUIMB_PID" 2>/dev/null | tr '\n' ' ') "
    for w in $(xdotool search --onlyvisible --pid "$QUIMB_PID" 2>/dev/null); do
        case $top in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    return 1
}
