# Sourced by the GUI test scripts of tavrix.exe (tests/gui/*_gui_tests.sh): what every case needs to start the
# program, drive it from outside as a user would and check what the user sees or what lands on disk. Every wait
# is for a condition, with a generous time-out.
#
# A script sets up its work folder with prepare_app, runs its cases with run_case and ends with gui_summary,
# which prints "gui: N passed, M failed" (the line tools/test.sh counts).
set -u
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${TAVRIX_WIN_BUILD:-$ROOT/build/win64}
SCREENS=$ROOT/build/test-results/screens
TIMEOUT=${TAVRIX_GUI_TIMEOUT:-60}  # seconds for any one condition: far above what it needs

PASSED=0
FAILED=0
WORK=""
TAVRIX_PID=""

say() { printf '%s\n' "$*"; }

# shellcheck source=../../tools/wait_until.sh
source "$ROOT/tools/wait_until.sh"

alive() { kill -0 "$1" 2>/dev/null; }
# Ended, also when not yet reaped (a child that ended stays a zombie until waited for).
gone() { ! alive "$1" || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

win_path() { winepath -w "$1" 2>/dev/null; }

# The visible window titled TITLE with the largest ("max") or smallest ("min") area: the main window, or a
# message box in front of it (they share the title "Tavrix").
xid_by_area() {
    local which=$1 title=$2 id best="" best_area=0 area
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
        area=$((${WIDTH:-0} * ${HEIGHT:-0}))
        if [ -z "$best" ] || { [ "$which" = max ] && [ "$area" -gt "$best_area" ]; } ||
            { [ "$which" = min ] && [ "$area" -lt "$best_area" ]; }; then
            best=$id
            best_area=$area
        fi
    done
    [ -n "$best" ] && echo "$best"
}
main_xid() { xid_by_area max Tavrix; }
main_shown() { [ -n "$(main_xid)" ]; }
main_hidden() { [ -z "$(main_xid)" ]; }
box_xid() { xid_by_area min "$1"; }

screenshot() {
    local xid=$1 name=$2
    mkdir -p "$SCREENS"
    [ -n "$xid" ] && import -window "$xid" "$SCREENS/$name.png" 2>/dev/null
}

focused_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Gives the X focus to the main window, so that keys pressed now reach Wine.
focus_main() {
    local xid
    xid=$(main_xid) || return 1
    xdotool windowfocus "$xid" 2>/dev/null
    wait_until 10 focused_on "$xid"
}

# The visible window titled TITLE (exactly).
xid_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [ -n "$(xid_of "$1")" ]; }
not_shown() { [ -z "$(xid_of "$1")" ]; }
# Gives the X focus to the window titled TITLE, so that keys pressed now reach it. Wine takes the window as
# active only when it is told so as well: X focus alone leaves keys with the window that had them.
focus_window() {
    local xid
    robot "WinActivate('$1')" >/dev/null
    xid=$(xid_of "$1") || return 1
    [ -n "$xid" ] || return 1
    xdotool windowfocus "$xid" 2>/dev/null
    wait_until 10 focused_on "$xid"
}

# Types TEXT into the field the mnemonic ALT_KEY reaches (the dialog selects the field's old text first).
type_into() {
    xdotool key --clearmodifiers "$1"
    xdotool type --delay 40 "$2"
}

# A robot file of the robot folder: name, start key, end key, enabled, repeat option, then its script lines.
write_robot() {
    local folder=$1 name=$2 start=$3 end=$4 enable=$5 repeat=$6
    shift 6
    {
        printf '[General]\r\nName=%s\r\nStartKey=%s\r\nEndKey=%s\r\nDescription=%s test robot\r\n' \
            "$name" "$start" "$end" "$name"
        printf 'Enable=%s\r\nRepeatOption=%s\r\nRepeatTimes=1\r\nOriginalSpeed=0\r\nUseSimilarWin=0\r\n' \
            "$enable" "$repeat"
        printf 'UseRecWin=0\r\n[Script]\r\n'
        local line
        for line in "$@"; do printf '%s\r\n' "$line"; done
    } >"$folder/$name.txt"
}

# A line a robot writes to OUT (a file under the work folder).
write_line() { printf "FileWriteLine('%s', '%s')" "$(win_path "$WORK/out/$1")" "$2"; }
# Lines of a file without their CR.
lines_of() { tr -d '\r' <"$1" 2>/dev/null; }
out_has() { lines_of "$WORK/out/$1" | grep -qx "$2"; }
out_count() { grep -c "^$2" "$WORK/out/$1" 2>/dev/null || true; }

# Runs tavrixc.exe over one robot script (lines from the arguments) and prints what it printed.
robot() {
    local file=$WORK/robots/probe.txt
    write_robot "$WORK/robots" probe None None 1 0 "$@"
    timeout $((TIMEOUT * 2)) wine "$WORK/app/tavrixc.exe" --robots "$WORK/robots" run "$file" </dev/null 2>/dev/null |
        tr -d '\r'
}

rows() { wine "$WORK/app/gui_probe.exe" rows </dev/null 2>/dev/null | tr -d '\r'; }
has_rows() { [ -n "$(rows)" ]; }
row_of() { rows | awk -F'\t' -v name="$1" '$2 == name { print NR - 1; exit }'; }
enable_is() { lines_of "$WORK/app/script/$1.txt" | grep -qx "Enable=$2"; }

start_tavrix() {
    (cd "$WORK/app" && exec wine tavrix.exe "$@" </dev/null >/dev/null 2>&1) &
    TAVRIX_PID=$!
}

# Cases run in this shell (not a subshell), so the programs they start stay this shell's children.
run_case() {
    local name=$1
    shift
    if "$@" >"$WORK/why" 2>&1; then
        PASSED=$((PASSED + 1))
        say "PASS $name"
    else
        FAILED=$((FAILED + 1))
        say "FAIL $name: $(cat "$WORK/why")"
    fi
}

fail() {
    echo "$*"
    return 1
}


# A fresh work folder: the program folder app/ (tavrix.exe, tavrixc.exe, gui_probe.exe, an empty robot folder
# app/script and an option.ini that turns the tips off), robots/ for tavrixc.exe's own robots and out/ for what
# robots write. False when the Windows build lacks a program.
prepare_app() {
    WORK=$(mktemp -d /tmp/tavrix-gui.XXXXXX)
    mkdir -p "$WORK/app/script" "$WORK/robots" "$WORK/out" "$SCREENS"
    local exe
    for exe in src/app/tavrix.exe src/app/tavrixc.exe tests/gui/gui_probe.exe "$@"; do
        cp "$BUILD/$exe" "$WORK/app/" || {
            say "FAIL gui: the Windows build has no $exe"
            FAILED=$((FAILED + 1))
            return 1
        }
    done
    # The tips at start would stand in front of the main window: a case that wants them sets TAVRIX_GUI_TIPS=1.
    [ "${TAVRIX_GUI_TIPS:-0}" = 1 ] || printf 'showtip=0\r\n' >"$WORK/app/option.ini"
}

cleanup_app() {
    [ -n "$TAVRIX_PID" ] && alive "$TAVRIX_PID" && kill "$TAVRIX_PID" 2>/dev/null
    [ -n "$WORK" ] && rm -rf "$WORK"
}

gui_summary() { say "gui: $PASSED passed, $FAILED failed"; }

# The help viewer shows help.chm (its window takes the help file's title).
help_viewer_shows() { xdotool search --onlyvisible --name 'Tavrix Help' >/dev/null 2>&1; }
