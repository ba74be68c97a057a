#!/usr/bin/env bash
# GUI tests of recording under Wine, as a user records: Record Robot in the main window opens the robot editor
# and its record dialog; xdotool moves, clicks and types into Wine's notepad while tavrix.dll reports to the
# dialog; stop brings the editor back holding the recording, which the user names and saves. The saved robot
# holds exactly the recorded lines and notepad's window record, is listed, and run at original speed against a
# fresh notepad types the same text again, read back with CONTROLGETTEXT by a tavrixc.exe robot. Ctrl+Alt+R
# records the same way with everything hidden until Ctrl+Alt+S, neither hotkey leaving a line, and quitting
# during a recording ends the program saving nothing.
#
# Runs inside tools/test.sh's Wine session (DISPLAY and WINEPREFIX set). Prints "PASS name" or "FAIL name: why"
# per case and ends with "gui: N passed, M failed". Pictures go to build/test-results/screens/.
set -u
# shellcheck source=gui_lib.sh
source "$(dirname "$0")/gui_lib.sh"

DIALOG='Record keyboard and mouse actions'
EDITOR='Add Robot'
NOTEPAD='Untitled - Notepad'
NOTEPAD_PID=""

robot_path() { printf '%s' "$WORK/app/script/$1.txt"; }
saved() { [ -s "$(robot_path "$1")" ]; }
# The script lines of a saved robot, without CRs.
script_of() { lines_of "$(robot_path "$1")" | awk '$0 == "[Script]" { on = 1; next } /^\[/ { on = 0 } on'; }
# The recorded part of a script: the lines between the two comment lines the recording is framed with.
recorded_part() {
    awk '$0 == "Comment: ==== Start recorded actions ====" { on = 1; next }
         $0 == "Comment: ==== End of recorded actions ====" { on = 0 } on'
}
start_notepad() {
    (exec wine notepad.exe </dev/null >/dev/null 2>&1) &
    NOTEPAD_PID=$!
    wait_until "$TIMEOUT" shown "$NOTEPAD"
}

stop_notepad() {
    [ -n "$NOTEPAD_PID" ] && alive "$NOTEPAD_PID" && kill "$NOTEPAD_PID" 2>/dev/null
    [ -n "$NOTEPAD_PID" ] && wait_until "$TIMEOUT" gone "$NOTEPAD_PID"
    wait_until "$TIMEOUT" not_shown "$NOTEPAD"
}

# Notepad's rectangle as Windows has it: left,top,right,bottom.
notepad_rect() {
    robot "\$p = WINGETPOS('$NOTEPAD')" "MSGBOX(0, 'Rect', \$p[0] & ',' & \$p[1] & ',' & (\$p[0] + \$p[2]) & ',' & (\$p[1] + \$p[3]))" |
        sed -n 2p
}

record_enabled() { [ "$(robot "MSGBOX(0, 'On', CONTROLCOMMAND('$DIALOG', '', '$1', 'IsEnabled', ''))" | sed -n 2p)" = 1 ]; }
notepad_text_is() {
    [ "$(robot "MSGBOX(0, 'Text', '[' & CONTROLGETTEXT('$NOTEPAD', '', 'Edit1') & ']')" | sed -n 2p)" = "[$1]" ]
}
main_state() { robot "MSGBOX(0, 'State', WINGETSTATE('Tavrix', 'Robot'))" | sed -n 2p; }
# Minimised (16) and not enabled (4).
main_minimised_and_disabled() { [ $(($(main_state) & 20)) = 16 ]; }
# The editor's window exists but is hidden: a hotkey recording runs.
editor_hidden() { [ -n "$(xdotool search --name "^$EDITOR\$" 2>/dev/null | head -n 1)" ] && not_shown "$EDITOR"; }

# Wine reports the pointer again where it already is (after a click, when the window under it changes); such a
# line moves nothing on replay, so the comparison leaves out each move to where the last one went.
moves_that_move() { awk '/^MouseMove\(/ { if ($0 == last) next; last = $0 } { print }'; }

# Checks the recorded part of robot NAME: without its waits exactly the lines that follow, and every wait well
# formed (their lengths depend on the machine's pace).
recorded_lines_are() {
    local name=$1 part waits
    shift
    part=$(script_of "$name" | recorded_part)
    waits=$(printf '%s\n' "$part" | grep '^WAIT' | grep -Evx 'WAIT\([0-9]+\)(=> \[remove on faster speed\])?')
    [ -z "$waits" ] || { fail "malformed waits: $waits"; return 1; }
    [ "$(printf '%s\n' "$part" | grep -v '^WAIT' | moves_that_move)" = "$(printf '%s\n' "$@")" ] ||
        { fail "recorded lines of $name:"$'\n'"$(script_of "$name")"; return 1; }
}

# The editor back in front after a recording: the user names the robot, gives it the start hotkey KEY (a robot
# needs one) and saves it.
save_in_editor() {
    local name=$1 key=$2 picture=$3
    wait_until "$TIMEOUT" shown "$EDITOR" || { fail "the editor did not come back after the recording"; return 1; }
    focus_window "$EDITOR" || { fail "the editor does not take the focus"; return 1; }
    type_into alt+n "$name"
    xdotool key --clearmodifiers alt+s
    xdotool key "$key"
    screenshot "$(xid_of "$EDITOR")" "$picture"
    robot "ControlClick('$EDITOR', '', 'Save')" >/dev/null
    wait_until "$TIMEOUT" saved "$name" || {
        screenshot "$(box_xid Tavrix)" "${picture}_refused"
        fail "Save wrote no robot $name"
        return 1
    }
    wait_until "$TIMEOUT" not_shown "$EDITOR" || { fail "Save did not close the editor"; return 1; }
    wait_until "$TIMEOUT" listed "$name" || { fail "the main window does not list $name: $(rows)"; return 1; }
}
listed() { rows | awk -F'\t' -v name="$1" '$2 == name { found = 1 } END { exit !found }'; }

case_record_through_the_editor() {
    start_tavrix
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    start_notepad || { fail "notepad did not open"; return 1; }
    local rect left top x y windows
    rect=$(notepad_rect)
    IFS=, read -r left top _ _ <<<"$rect"
    [ -n "$top" ] || { fail "no rectangle for notepad: '$rect'"; return 1; }
    x=$((left + 150)) y=$((top + 120))

    robot "CONTROLCLICK('Tavrix', '', 'Record Robot')" >/dev/null
    wait_until "$TIMEOUT" shown "$DIALOG" || { fail "Record Robot did not open the record dialog"; return 1; }
    screenshot "$(xid_of "$DIALOG")" record_dialog_idle
    # The main window is down in the task bar taking no input, and the dialog shows all the same.
    main_minimised_and_disabled || { fail "the main window's state bits: $(main_state)"; return 1; }
    robot "CONTROLCLICK('$DIALOG', '', 'start')" >/dev/null
    # Recording: the start button gives way to stop.
    wait_until "$TIMEOUT" record_enabled stop || { fail "start did not start recording"; return 1; }
    screenshot "$(xid_of "$DIALOG")" record_dialog_recording

    # The user's actions, paced as a person's: the pauses between them become the recording's waits.
    xdotool mousemove "$x" "$y" sleep 0.4 mousedown 1 sleep 0.1 mouseup 1 sleep 0.4 \
        key --delay 0 a sleep 0.3 key --delay 0 b
    wait_until "$TIMEOUT" notepad_text_is ab || { fail "notepad never showed the typed text"; return 1; }
    robot "CONTROLCLICK('$DIALOG', '', 'stop')" >/dev/null
    save_in_editor Typed F8 record_editor_with_recording || return 1

    recorded_lines_are Typed "MouseMove($x, $y)" 'MouseDown("left")-> At Win [0]' 'MouseUp("left")' \
        'KeyDown("","","","A", 1)' 'KeyUp("","","","A", 1)' 'KeyDown("","","","B", 1)' 'KeyUp("","","","B", 1)' ||
        return 1
    # The pause before the click is there.
    script_of Typed | grep -A1 '^MouseMove' | grep -q '^WAIT(' || { fail "no wait before the click"; return 1; }
    windows=$(lines_of "$(robot_path Typed)" | sed -n '/^\[RecWinInfo\]$/,$p')
    [ "$(printf '%s\n' "$windows" | tr 'A-Z' 'a-z')" = "$(printf '%s\n' '[recwininfo]' 'winindex=1' \
        "wintitle=$NOTEPAD" 'winpath=c:\windows\system32\notepad.exe' "winrect=$rect" | tr 'A-Z' 'a-z')" ] ||
        { fail "window records:"$'\n'"$windows"; return 1; }
    lines_of "$(robot_path Typed)" | grep -qx 'UseRecWin=1' || { fail "RecWin is off"; return 1; }
}

same_picture_twice() {
    import -window "$1" "$WORK/first.png" 2>/dev/null && import -window "$1" "$WORK/second.png" 2>/dev/null &&
        cmp -s "$WORK/first.png" "$WORK/second.png" && mkdir -p "$SCREENS" && cp "$WORK/second.png" "$SCREENS/$2.png"
}

case_replay_types_again() {
    saved Typed || { fail "nothing was recorded"; return 1; }
    stop_notepad || { fail "the first notepad did not close"; return 1; }
    # With notepad gone the main window shows whole: its picture once two in a row are the same.
    wait_until "$TIMEOUT" same_picture_twice "$(main_xid)" main_window_after_recording
    start_notepad || { fail "the fresh notepad did not open"; return 1; }
    notepad_text_is "" || { fail "the fresh notepad is not empty"; return 1; }
    # A second start hands the run to the running program and returns once it is over.
    (cd "$WORK/app" && exec timeout $((TIMEOUT * 2)) wine tavrix.exe -a typed </dev/null >/dev/null 2>&1)
    wait_until "$TIMEOUT" notepad_text_is ab || {
        import -window root "$SCREENS/record_replay_failed.png" 2>/dev/null
        fail "the replay typed '$(robot "MSGBOX(0, 'T', CONTROLGETTEXT('$NOTEPAD', '', 'Edit1'))" | sed -n 2p)'"
        return 1
    }
    screenshot "$(xid_of "$NOTEPAD")" notepad_after_replay
}

# Ctrl+Alt+R records with the editor and the dialog hidden, until Ctrl+Alt+S; neither hotkey leaves a line.
case_hotkey_recording() {
    local rect left top x y
    rect=$(notepad_rect)
    IFS=, read -r left top _ _ <<<"$rect"
    [ -n "$top" ] || { fail "no rectangle for notepad: '$rect'"; return 1; }
    x=$((left + 200)) y=$((top + 150))
    focus_main || { fail "the main window does not take the focus"; return 1; }
    xdotool key ctrl+alt+r
    # The hidden dialog records once its stop button is enabled.
    wait_until "$TIMEOUT" record_enabled stop || { fail "Ctrl+Alt+R did not start recording"; return 1; }
    editor_hidden || { fail "the editor shows during a hotkey recording"; return 1; }
    not_shown "$DIALOG" || { fail "the record dialog shows during a hotkey recording"; return 1; }
    # Notepad in front, as the user's click would put it: the pointer's moves are reported from then on.
    focus_window "$NOTEPAD" || { fail "notepad does not take the focus"; return 1; }
    xdotool mousemove "$x" "$y" sleep 0.4 click 1 sleep 0.4 key --delay 0 c
    wait_until "$TIMEOUT" notepad_text_is abc || { fail "notepad never showed the typed text"; return 1; }
    xdotool key ctrl+alt+s
    save_in_editor Hotkeyed F9 record_editor_after_hotkeys || return 1
    recorded_lines_are Hotkeyed "MouseMove($x, $y)" 'MouseDown("left")-> At Win [0]' 'MouseUp("left")' \
        'KeyDown("","","","C", 1)' 'KeyUp("","","","C", 1)'
}

# Quitting while the record dialog records: the hook goes with the dialog, the program ends as after any quit,
# and nothing is saved.
case_quit_while_recording() {
    local status before
    before=$(ls "$WORK/app/script")
    robot "CONTROLCLICK('Tavrix', '', 'Record Robot')" >/dev/null
    wait_until "$TIMEOUT" shown "$DIALOG" || { fail "Record Robot did not open the record dialog"; return 1; }
    robot "CONTROLCLICK('$DIALOG', '', 'start')" >/dev/null
    wait_until "$TIMEOUT" record_enabled stop || { fail "start did not start recording"; return 1; }
    robot "WINCLOSE('Tavrix')" "WINWAIT('Tavrix', 'Are you sure you want to quit Tavrix?', $TIMEOUT)" \
        "CONTROLCLICK('Tavrix', 'Are you sure you want to quit', '&Yes')" >/dev/null
    wait_until "$TIMEOUT" gone "$TAVRIX_PID" || { fail "the program did not end"; return 1; }
    wait "$TAVRIX_PID"
    status=$?
    [ "$status" = 18 ] || { fail "exit status $status, not 18"; return 1; }
    [ "$(ls "$WORK/app/script")" = "$before" ] || { fail "the unfinished recording was saved"; return 1; }
    # With the hook released, keys reach notepad as ever.
    focus_window "$NOTEPAD" || { fail "notepad does not take the focus"; return 1; }
    xdotool key --delay 0 d
    wait_until "$TIMEOUT" notepad_text_is abcd || { fail "keys no longer reach notepad after the quit"; return 1; }
}

prepare() {
    prepare_app src/record/hook/tavrix.dll
}

main() {
    trap 'stop_notepad >/dev/null 2>&1; cleanup_app' EXIT
    if prepare; then
        run_case record_notepad_through_the_editor case_record_through_the_editor
        run_case replay_types_the_text_again case_replay_types_again
        run_case hotkeys_record_hidden case_hotkey_recording
        run_case quit_while_recording_ends_the_program case_quit_while_recording
    fi
    gui_summary
}

main "$@"
