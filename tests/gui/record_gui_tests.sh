#!/usr/bin/env bash
# GUI tests of recording under Wine: Record Robot in the main window opens the record dialog, xdotool moves,
# clicks and types into Wine's notepad while tavrix.dll reports to the dialog, and the recording lands in the
# robot folder as a new robot, listed and checked. Run at original speed against a fresh notepad, that robot
# types the same text again, read back with CONTROLGETTEXT by a tavrixc.exe robot. Ctrl+Alt+R records the same
# way with the dialog hidden until Ctrl+Alt+S, and quitting during a recording ends the program saving nothing.
#
# Runs inside tools/test.sh's Wine session (DISPLAY and WINEPREFIX set). Prints "PASS name" or "FAIL name: why"
# per case and ends with "gui: N passed, M failed". Pictures go to build/test-results/screens/.
set -u
# shellcheck source=gui_lib.sh
source "$(dirname "$0")/gui_lib.sh"

DIALOG='Record keyboard and mouse actions'
NOTEPAD='Untitled - Notepad'
NOTEPAD_PID=""

xid_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
visible() { [ -n "$(xid_of "$1")" ]; }
# The robot file of a recording: "Recorded robot" by default.
recorded_file() { printf '%s' "$WORK/app/script/${1:-Recorded robot}.txt"; }
recorded_saved() { [ -s "$(recorded_file "$@")" ]; }
row_checked() { rows | grep -q $'^1\t'"${1:-Recorded robot}"$'\tNone\t<F11>\t'; }
# The script lines of a recording, without CRs.
script_of() { lines_of "$(recorded_file "$@")" | awk '$0 == "[Script]" { on = 1; next } $0 == "[RecWinInfo]" { on = 0 } on'; }

start_notepad() {
    (exec wine notepad.exe </dev/null >/dev/null 2>&1) &
    NOTEPAD_PID=$!
    wait_until "$TIMEOUT" visible "$NOTEPAD"
}

stop_notepad() {
    [ -n "$NOTEPAD_PID" ] && alive "$NOTEPAD_PID" && kill "$NOTEPAD_PID" 2>/dev/null
    [ -n "$NOTEPAD_PID" ] && wait_until "$TIMEOUT" gone "$NOTEPAD_PID"
    wait_until "$TIMEOUT" eval '! visible "$NOTEPAD"'
}

# Notepad's rectangle as Windows has it: left,top,right,bottom.
notepad_rect() {
    robot "\$p = WINGETPOS('$NOTEPAD')" "MSGBOX(0, 'Rect', \$p[0] & ',' & \$p[1] & ',' & (\$p[0] + \$p[2]) & ',' & (\$p[1] + \$p[3]))" |
        sed -n 2p
}

case_record_from_main_window() {
    start_tavrix
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    start_notepad || { fail "notepad did not open"; return 1; }
    local rect left top x y
    rect=$(notepad_rect)
    IFS=, read -r left top _ _ <<<"$rect"
    [ -n "$top" ] || { fail "no rectangle for notepad: '$rect'"; return 1; }
    x=$((left + 150)) y=$((top + 120))

    robot "CONTROLCLICK('Tavrix', '', 'Record Robot')" >/dev/null
    wait_until "$TIMEOUT" visible "$DIALOG" || { fail "Record Robot did not open the record dialog"; return 1; }
    screenshot "$(xid_of "$DIALOG")" record_dialog_idle
    robot "CONTROLCLICK('$DIALOG', '', 'start')" >/dev/null
    # Recording: the start button gives way to stop.
    wait_until "$TIMEOUT" record_enabled stop || { fail "start did not start recording"; return 1; }
    screenshot "$(xid_of "$DIALOG")" record_dialog_recording

    # The user's actions, paced as a person's: the pauses between them become the recording's waits.
    xdotool mousemove "$x" "$y" sleep 0.4 mousedown 1 sleep 0.1 mouseup 1 sleep 0.4 \
        key --delay 0 a sleep 0.3 key --delay 0 b
    wait_until "$TIMEOUT" notepad_text_is ab || { fail "notepad never showed the typed text"; return 1; }
    robot "CONTROLCLICK('$DIALOG', '', 'stop')" >/dev/null
    wait_until "$TIMEOUT" recorded_saved || { fail "stop saved no robot"; return 1; }
    wait_until "$TIMEOUT" row_checked || { fail "the new robot is not listed checked: $(rows)"; return 1; }

    local script expected windows waits
    script=$(script_of)
    # Waits depend on the machine's pace: each must be well formed, the rest exactly as recorded.
    waits=$(printf '%s\n' "$script" | grep '^WAIT' | grep -Evx 'WAIT\([0-9]+\)(=> \[remove on faster speed\])?')
    [ -z "$waits" ] || { fail "malformed waits: $waits"; return 1; }
    expected=$(printf '%s\n' 'Comment: ==== Start recorded actions ====' "MouseMove($x, $y)" \
        'MouseDown("left")-> At Win [0]' 'MouseUp("left")' \
        'KeyDown("","","","A", 1)' 'KeyUp("","","","A", 1)' 'KeyDown("","","","B", 1)' 'KeyUp("","","","B", 1)' \
        'Comment: ==== End of recorded actions ====')
    [ "$(printf '%s\n' "$script" | grep -v '^WAIT' | moves_that_move)" = "$expected" ] ||
        { fail "recorded lines:"$'\n'"$script"; return 1; }
    # The pause before the click is there, and a key's wait under 800 ms may go at faster speed.
    printf '%s\n' "$script" | grep -A1 '^MouseMove' | grep -q '^WAIT(' || { fail "no wait before the click"; return 1; }
    windows=$(lines_of "$(recorded_file)" | sed -n '/^\[RecWinInfo\]$/,$p')
    [ "$(printf '%s\n' "$windows" | tr 'A-Z' 'a-z')" = "$(printf '%s\n' '[recwininfo]' 'winindex=1' \
        "wintitle=$NOTEPAD" 'winpath=c:\windows\system32\notepad.exe' "winrect=$rect" | tr 'A-Z' 'a-z')" ] ||
        { fail "window records:"$'\n'"$windows"; return 1; }
    lines_of "$(recorded_file)" | grep -qx 'UseRecWin=1' || { fail "RecWin is off"; return 1; }
}

same_picture_twice() {
    import -window "$1" "$WORK/first.png" 2>/dev/null && import -window "$1" "$WORK/second.png" 2>/dev/null &&
        cmp -s "$WORK/first.png" "$WORK/second.png" && mkdir -p "$SCREENS" && cp "$WORK/second.png" "$SCREENS/$2.png"
}

# Wine reports the pointer again where it already is (after a click, when the window under it changes); such a
# line moves nothing on replay, so the comparison leaves out each move to where the last one went.
moves_that_move() { awk '/^MouseMove\(/ { if ($0 == last) next; last = $0 } { print }'; }

record_enabled() { [ "$(robot "MSGBOX(0, 'On', CONTROLCOMMAND('$DIALOG', '', '$1', 'IsEnabled', ''))" | sed -n 2p)" = 1 ]; }
notepad_text_is() {
    [ "$(robot "MSGBOX(0, 'Text', '[' & CONTROLGETTEXT('$NOTEPAD', '', 'Edit1') & ']')" | sed -n 2p)" = "[$1]" ]
}

case_replay_types_again() {
    recorded_saved || { fail "nothing was recorded"; return 1; }
    stop_notepad || { fail "the first notepad did not close"; return 1; }
    # With notepad gone the main window shows whole: its picture once two in a row are the same.
    wait_until "$TIMEOUT" same_picture_twice "$(main_xid)" main_window_after_recording
    start_notepad || { fail "the fresh notepad did not open"; return 1; }
    notepad_text_is "" || { fail "the fresh notepad is not empty"; return 1; }
    # A second start hands the run to the running program and returns once it is over.
    (cd "$WORK/app" && exec timeout $((TIMEOUT * 2)) wine tavrix.exe -a recorded robot </dev/null >/dev/null 2>&1)
    wait_until "$TIMEOUT" notepad_text_is ab || {
        import -window root "$SCREENS/record_replay_failed.png" 2>/dev/null
        fail "the replay typed '$(robot "MSGBOX(0, 'T', CONTROLGETTEXT('$NOTEPAD', '', 'Edit1'))" | sed -n 2p)'"
        return 1
    }
    screenshot "$(xid_of "$NOTEPAD")" notepad_after_replay
}

# Ctrl+Alt+R records without showing the dialog, until Ctrl+Alt+S; neither hotkey leaves a line, and the
# recording is the next new robot.
case_hotkey_recording() {
    local rect left top x y expected
    rect=$(notepad_rect)
    IFS=, read -r left top _ _ <<<"$rect"
    [ -n "$top" ] || { fail "no rectangle for notepad: '$rect'"; return 1; }
    x=$((left + 200)) y=$((top + 150))
    focus_main || { fail "the main window does not take the focus"; return 1; }
    xdotool key ctrl+alt+r
    # The hidden dialog records once its stop button is enabled.
    wait_until "$TIMEOUT" record_enabled stop || { fail "Ctrl+Alt+R did not start recording"; return 1; }
    ! visible "$DIALOG" || { fail "the record dialog shows during a hotkey recording"; return 1; }
    # Without a window manager the X focus stays where it was put: on notepad, as the click would put it.
    xdotool windowfocus "$(xid_of "$NOTEPAD")"
    xdotool mousemove "$x" "$y" sleep 0.4 click 1 sleep 0.4 key --delay 0 c
    wait_until "$TIMEOUT" notepad_text_is abc || { fail "notepad never showed the typed text"; return 1; }
    xdotool key ctrl+alt+s
    wait_until "$TIMEOUT" recorded_saved 'Recorded robot 2' || { fail "Ctrl+Alt+S saved no robot"; return 1; }
    wait_until "$TIMEOUT" row_checked 'Recorded robot 2' || { fail "the robot is not listed checked: $(rows)"; return 1; }
    expected=$(printf '%s\n' 'Comment: ==== Start recorded actions ====' "MouseMove($x, $y)" \
        'MouseDown("left")-> At Win [0]' 'MouseUp("left")' 'KeyDown("","","","C", 1)' 'KeyUp("","","","C", 1)' \
        'Comment: ==== End of recorded actions ====')
    [ "$(script_of 'Recorded robot 2' | grep -v '^WAIT' | moves_that_move)" = "$expected" ] ||
        { fail "recorded lines:"$'\n'"$(script_of 'Recorded robot 2')"; return 1; }
}

# Quitting while the record dialog records: the program ends as after any quit, and nothing is saved.
case_quit_while_recording() {
    local status before
    before=$(ls "$WORK/app/script")
    robot "CONTROLCLICK('Tavrix', '', 'Record Robot')" >/dev/null
    wait_until "$TIMEOUT" visible "$DIALOG" || { fail "Record Robot did not open the record dialog"; return 1; }
    robot "CONTROLCLICK('$DIALOG', '', 'start')" >/dev/null
    wait_until "$TIMEOUT" record_enabled stop || { fail "start did not start recording"; return 1; }
    robot "WINCLOSE('Tavrix')" "WINWAIT('Tavrix', 'Are you sure you want to quit Tavrix?', $TIMEOUT)" \
        "CONTROLCLICK('Tavrix', 'Are you sure you want to quit', '&Yes')" >/dev/null
    wait_until "$TIMEOUT" gone "$TAVRIX_PID" || { fail "the program did not end"; return 1; }
    wait "$TAVRIX_PID"
    status=$?
    [ "$status" = 18 ] || { fail "exit status $status, not 18"; return 1; }
    [ "$(ls "$WORK/app/script")" = "$before" ] || { fail "the unfinished recording was saved"; return 1; }
}

prepare() {
    prepare_app src/record/hook/tavrix.dll
}

main() {
    trap 'stop_notepad >/dev/null 2>&1; cleanup_app' EXIT
    if prepare; then
        run_case record_notepad_from_main_window case_record_from_main_window
        run_case replay_types_the_text_again case_replay_types_again
        run_case hotkeys_record_hidden case_hotkey_recording
        run_case quit_while_recording_ends_the_program case_quit_while_recording
    fi
    gui_summary
}

main "$@"
