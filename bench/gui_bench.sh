#!/usr/bin/env bash
# tavrix.exe's own speed under Wine, as a user meets it:
#   - from the start of the process to a main window listing 1 000, and 10 000, robots (gui_bench_probe.exe
#     starts the program and watches its list from outside), and 10 000 once more without the robot list cache
#     (the first start after robots were copied in);
#   - from a start-hotkey press (the xdotool invocation) to the robot's first line (a file that line writes,
#     polled every millisecond).
# Several rounds each; prints the median and the minimum beside the goal. Runs inside a Wine session (DISPLAY
# and WINEPREFIX set); started by hand without one, it goes through `tools/bench.sh --gui`, which sets one up.
#   bash bench/gui_bench.sh [--rounds N]
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then exec bash "$ROOT/tools/bench.sh" --gui "$@"; fi
BUILD=${TAVRIX_WIN_BUILD:-$ROOT/build/win64}
ROUNDS=5
HOTKEY_ROUNDS=20
if [ "${1:-}" = --rounds ] && [ -n "${2:-}" ]; then
    ROUNDS=$2
    HOTKEY_ROUNDS=$((4 * $2))
fi

WORK=$(mktemp -d /tmp/tavrix-gui-bench.XXXXXX)
TAVRIX_PID=""
HOLDER_PID=""
cleanup() {
    [ -n "$TAVRIX_PID" ] && kill "$TAVRIX_PID" 2>/dev/null
    [ -n "$HOLDER_PID" ] && kill "$HOLDER_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# Wine's desktop stays up for the whole bench, as a desktop does on Windows (see the probe's --hold).
wine "$BUILD/bench/gui_bench_probe.exe" --hold </dev/null >/dev/null 2>&1 &
HOLDER_PID=$!

# A sleep of a millisecond without starting a process: a read that times out on a pipe nobody writes to.
exec {NEVER}<> <(:)
pause_ms() { read -r -t "0.00$1" -u "$NEVER" _ || true; }

# A robot file: name, start key, enabled, then its script lines.
write_robot() {
    local folder=$1 name=$2 start=$3 enable=$4
    shift 4
    {
        printf '[General]\r\nName=%s\r\nStartKey=%s\r\nEndKey=None\r\nDescription=%s bench robot\r\n' \
            "$name" "$start" "$name"
        printf 'Enable=%s\r\nRepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=0\r\nUseSimilarWin=0\r\n' "$enable"
        printf 'UseRecWin=0\r\n[Script]\r\n'
        local line
        for line in "$@"; do printf '%s\r\n' "$line"; done
    } >"$folder/$name.txt"
}

# A program folder with COUNT robots, as a heavy user has them: most enabled, a few hundred with hotkeys of
# their own, a few lines of script each.
make_app() {
    local app=$1 count=$2 i start prefixes=("Ctrl + Alt + " "Ctrl + Shift + " "Shift + Alt + ") keys
    keys=({A..Z} {0..9})
    mkdir -p "$app/script"
    cp "$BUILD/src/app/tavrix.exe" "$BUILD/bench/gui_bench_probe.exe" "$app/" || return 1
    for ((i = 0; i < count; i++)); do
        start=None
        [ "$i" -lt 108 ] && start="${prefixes[i / 36]}${keys[i % 36]}"
        write_robot "$app/script" "$(printf 'Robot %05d' "$i")" "$start" $((i % 10 != 9)) \
            "MouseClick(\"left\", $((i % 800)), $((i % 600)), 1)" "WAIT(100)" "Send(\"Hello {ENTER}\")"
    done
}

# median and minimum of the numbers on standard input
summary() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
    printf "median %8.1f ms   min %8.1f ms", m, v[1] }'; }

# what, goal in ms (or "-" for a figure shown beside another), file of figures
report() {
    local what=$1 goal=$2 file=$3 median verdict=""
    median=$(summary <"$file" | awk '{ print $2 }')
    [ "$goal" = - ] || verdict=$(awk -v m="$median" -v g="$goal" \
        'BEGIN { printf "goal < %5d ms  %s", g, (m < g) ? "met" : "MISSED" }')
    printf '%-42s %s   %s\n' "$what" "$(summary <"$file")" "$verdict"
}

# bench_start COUNT [uncached]: starts over a folder of COUNT robots; "uncached" removes the program's robot
# list cache before each start, as at the first start after the robots were copied in.
bench_start() {
    local count=$1 mode=${2:-} app=$WORK/app$1 round out
    [ -d "$app" ] || make_app "$app" "$count" || { echo "no tavrix.exe or gui_bench_probe.exe in $BUILD"; return 1; }
    : >"$WORK/shown$count$mode" && : >"$WORK/listed$count$mode"
    # Round 0 is not counted: it brings the program and the robot files into the caches, as any start
    # after the first finds them.
    for ((round = 0; round <= ROUNDS; round++)); do
        [ "$mode" = uncached ] && rm -f "$app/robotlist.cache"
        out=$(cd "$app" && wine gui_bench_probe.exe "$count" tavrix.exe </dev/null 2>/dev/null | tr -d '\r')
        [ -n "$out" ] || { echo "round $round: the list of $count robots never filled"; return 1; }
        # Without a window manager Wine's desktop takes up to 2 s to let go of an ended program's windows (its
        # tray icon among them), and a start in that time waits for it: each start begins on a settled desktop.
        sleep 3
        [ "$round" = 0 ] && continue
        awk '$1 == "shown" { print $2 }' <<<"$out" >>"$WORK/shown$count$mode"
        awk '$1 == "listed" { print $2 }' <<<"$out" >>"$WORK/listed$count$mode"
    done
}

main_xid() {
    local id
    id=$(xdotool search --onlyvisible --name '^Tavrix$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}
focused_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# waits up to SECONDS for COMMAND to succeed, trying it again every millisecond
wait_ms() {
    local deadline
    stamp
    deadline=$((NOW + $1 * 1000000))
    shift
    while ! "$@"; do
        stamp
        [ "$NOW" -lt "$deadline" ] || return 1
        pause_ms 1
    done
}

# One xdotool for all presses, reading its commands from a pipe: starting a program on this machine costs
# more than the whole span measured, so the clock starts as the press is written to it.
start_presser() { coproc PRESSER { exec xdotool - 2>/dev/null; }; }
press() { echo "key --delay 0 ctrl+shift+alt+m" >&"${PRESSER[1]}"; }
# The presser's own lag: the time until it answers a question written the same way.
presser_lag_ms() {
    local t0 _
    stamp
    t0=$NOW
    echo "getmouselocation" >&"${PRESSER[1]}"
    read -r -u "${PRESSER[0]}" _ || return 1
    stamp
    ms_between "$t0" "$NOW"
}

focus() {
    xdotool windowfocus "$1" 2>/dev/null
    wait_ms 10 focused_on "$1"
}

press_once() {
    local xid=$1 mark=$2 try
    for ((try = 0; try < 20; try++)); do
        focus "$xid"
        press
        wait_ms 1 test -s "$mark" && sleep 0.3 && return 0
    done
    return 1
}

# NOW: microseconds of the wall clock, read without starting a subshell
stamp() {
    local t=${EPOCHREALTIME/./}
    NOW=$((10#$t))
}
ms_between() { echo "$((($2 - $1) / 1000)).$((($2 - $1) % 1000 / 100))"; }

bench_hotkey() {
    local app=$WORK/app1000 mark=$WORK/mark.txt round xid t0
    write_robot "$app/script" "Marker" "Ctrl + Shift + Alt + M" 1 \
        "FileWriteLine('$(winepath -w "$mark" 2>/dev/null)', 'first')" "WAIT(50)"
    (cd "$app" && exec wine tavrix.exe </dev/null >/dev/null 2>&1) &
    TAVRIX_PID=$!
    wait_ms 60 main_xid >/dev/null || { echo "tavrix.exe shows no main window"; return 1; }
    xid=$(main_xid)
    : >"$WORK/hotkey" && : >"$WORK/lag"
    start_presser
    # An untimed press first: the rounds measure a program that has run a robot before.
    press_once "$xid" "$mark" || { echo "the hotkey never ran the robot"; return 1; }
    for ((round = 0; round < HOTKEY_ROUNDS; round++)); do
        rm -f "$mark"
        # Wine hears keys only through one of its windows holding the X focus.
        focus "$xid" || { echo "the main window does not take the focus"; return 1; }
        presser_lag_ms >>"$WORK/lag" || { echo "xdotool does not answer"; return 1; }
        stamp
        t0=$NOW
        press
        wait_ms 10 test -s "$mark" || { echo "round $round: the hotkey did not run the robot"; return 1; }
        stamp
        ms_between "$t0" "$NOW" >>"$WORK/hotkey"
        # The run ends 50 ms after its first line; a press during a run would be ignored.
        sleep 0.3
    done
    echo "exit" >&"${PRESSER[1]}"
    kill "$TAVRIX_PID" 2>/dev/null
    wait "$TAVRIX_PID" 2>/dev/null
    TAVRIX_PID=""
}

echo "tavrix.exe under Wine: $ROUNDS rounds per start, $HOTKEY_ROUNDS hotkey presses"
# Beside them, the same start with an empty robot folder: what Wine and the window cost before any robot.
bench_start 0 || exit 1
report "start to window shown, no robots" - "$WORK/shown0"
bench_start 1000 || exit 1
report "start to window shown, 1 000 robots" 500 "$WORK/shown1000"
report "start to 1 000 robots listed" 500 "$WORK/listed1000"
bench_start 10000 || exit 1
report "start to window shown, 10 000 robots" 3000 "$WORK/shown10000"
report "start to 10 000 robots listed" 3000 "$WORK/listed10000"
bench_start 10000 uncached || exit 1
report "  the same, list cache removed before each" - "$WORK/listed10000uncached"
bench_hotkey || exit 1
report "start hotkey to the robot's first line" 20 "$WORK/hotkey"
report "  xdotool's own lag (a question answered)" - "$WORK/lag"
echo "(start times count from the creation of the process; hotkey times from writing the press to a running"
echo " xdotool until the file the robot's first line writes appears, polled every millisecond)"
