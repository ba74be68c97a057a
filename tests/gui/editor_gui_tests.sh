#!/usr/bin/env bash
# GUI tests of the robot editor in tavrix.exe under Wine, driven as a user would: tavrixc.exe robots press
# buttons and answer message boxes, xdotool types into the editor's fields and presses hotkeys, and each case
# checks what lands on disk, what the main window lists and what a run of the robot does. Every wait is for a
# condition, with a generous time-out.
#
# Runs inside tools/test.sh's Wine session (DISPLAY and WINEPREFIX set). Prints "PASS name" or "FAIL name: why"
# per case and ends with "gui: N passed, M failed". Each case saves a PNG of the window it checked in
# build/test-results/screens/.
set -u
# shellcheck source=gui_lib.sh
source "$(dirname "$0")/gui_lib.sh"

RECORD_TITLE="Record keyboard and mouse actions"

box_closed() { [ "$(robot "MsgBox(0, 'Open', WinExists('Tavrix', '$1'))" | sed -n 2p)" = 0 ]; }
robot_file() { [ -f "$WORK/app/script/$1.txt" ]; }
no_robot_file() { [ ! -f "$WORK/app/script/$1.txt" ]; }
listed() { rows | awk -F'\t' -v name="$1" '$2 == name { found = 1 } END { exit !found }'; }
mouse_at() {
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    [ "${X:-}" = "$1" ] && [ "${Y:-}" = "$2" ]
}

# Runs the robot with its start hotkey F7 from the main window: the pointer goes to 120, 45.
runs_by_f7() {
    xdotool mousemove 5 5
    focus_main || return 1
    local start=$SECONDS
    until mouse_at 120 45; do
        [ $((SECONDS - start)) -ge "$TIMEOUT" ] && return 1
        focus_main >/dev/null 2>&1
        xdotool key --clearmodifiers F7
        wait_until 3 mouse_at 120 45 && return 0
    done
}

case_record_opens_the_editor() {
    start_tavrix
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    wait_until "$TIMEOUT" has_rows || { fail "the list stays empty"; return 1; }
    robot "ControlClick('Tavrix', '', 'Record Robot')" >/dev/null
    wait_until "$TIMEOUT" shown "$RECORD_TITLE" || { fail "Record Robot opened no record dialog"; return 1; }
    screenshot "$(xid_of "$RECORD_TITLE")" editor_record_dialog
    # Closing the record dialog without a recording leaves the editor, empty, in front.
    robot "WinClose('$RECORD_TITLE')" >/dev/null
    wait_until "$TIMEOUT" shown "Add Robot" || { fail "the editor did not show after the record dialog"; return 1; }
}

case_refused_save_keeps_the_dialog() {
    focus_window "Add Robot" || { fail "the editor does not take the focus"; return 1; }
    type_into alt+m 120
    xdotool key Tab
    xdotool type 45
    xdotool key Tab space
    local output
    output=$(robot "ControlClick('Add Robot', '', 'Save')" \
        "MsgBox(0, 'Box', WinWait('Tavrix', 'Robot name is empty. Please enter robot name.', $TIMEOUT))")
    screenshot "$(box_xid Tavrix)" editor_name_empty_message
    robot "ControlClick('Tavrix', 'Robot name is empty', 'OK')" >/dev/null
    # Keys reach the editor once the box has gone and the editor is enabled again.
    wait_until "$TIMEOUT" box_closed "Robot name is empty" || { fail "OK left the message box open"; return 1; }
    [ "$(printf '%s' "$output" | sed -n 2p)" = 1 ] || { fail "no message 'Robot name is empty.'"; return 1; }
    wait_until "$TIMEOUT" shown "Add Robot" || { fail "the editor closed after a refused Save"; return 1; }
    screenshot "$(xid_of "Add Robot")" editor_after_refused_save
    robot_file Made && { fail "a refused Save wrote a robot"; return 1; }
    return 0
}

case_f1_in_the_editor_opens_help() {
    cp "$BUILD/src/app/help.chm" "$WORK/app/" 2>/dev/null || { fail "the build made no help.chm"; return 1; }
    focus_window "Add Robot" || { fail "the editor does not take the focus"; return 1; }
    xdotool key F1
    wait_until "$TIMEOUT" help_viewer_shows || { fail "F1 in the editor did not open the help viewer"; return 1; }
    screenshot "$(xdotool search --onlyvisible --name 'Tavrix Help' | head -n 1)" editor_help_viewer
    robot "WinClose('Tavrix Help')" >/dev/null
    wait_until "$TIMEOUT" not_shown "Tavrix Help" || { fail "the help viewer did not close"; return 1; }
}

case_saved_robot_is_listed_and_runs() {
    focus_window "Add Robot" || { fail "the editor does not take the focus"; return 1; }
    type_into alt+n Made
    xdotool key --clearmodifiers alt+s
    xdotool key F7
    robot "ControlClick('Add Robot', '', 'Save')" >/dev/null
    wait_until "$TIMEOUT" not_shown "Add Robot" || {
        screenshot "$(xid_of "Add Robot")" editor_save_not_closed
        screenshot "$(box_xid Tavrix)" editor_save_not_closed_box
        fail "Save did not close the editor"
        return 1
    }
    wait_until "$TIMEOUT" robot_file Made || { fail "no robot file Made.txt"; return 1; }
    lines_of "$WORK/app/script/Made.txt" | grep -qx "MouseMove(120, 45)" ||
        { fail "Made.txt holds no MouseMove(120, 45):"$'\n'"$(lines_of "$WORK/app/script/Made.txt")"; return 1; }
    lines_of "$WORK/app/script/Made.txt" | grep -qx "StartKey=<F7>" || { fail "the start hotkey is not <F7>"; return 1; }
    wait_until "$TIMEOUT" listed Made || { fail "the main window does not list Made"; return 1; }
    screenshot "$(main_xid)" editor_robot_listed
    runs_by_f7 || { fail "F7 did not run the robot made in the editor"; return 1; }
}

case_edit_renames_the_file() {
    local row point x y
    row=$(row_of Made)
    [ -n "$row" ] || { fail "no row Made"; return 1; }
    point=$(wine "$WORK/app/gui_probe.exe" checkbox "$row" </dev/null 2>/dev/null | tr -d '\r')
    [ -n "$point" ] || { fail "no point on the row"; return 1; }
    read -r x y <<<"$point"
    xdotool mousemove $((x + 60)) "$y" click 1
    robot "ControlClick('Tavrix', '', 'Edit Robot')" >/dev/null
    wait_until "$TIMEOUT" shown "Edit Robot" || { fail "Edit Robot opened no editor"; return 1; }
    focus_window "Edit Robot" || { fail "the editor does not take the focus"; return 1; }
    type_into alt+n Renamed
    screenshot "$(xid_of "Edit Robot")" editor_edit_mode_renaming
    robot "ControlClick('Edit Robot', '', 'Save')" >/dev/null
    wait_until "$TIMEOUT" robot_file Renamed || { fail "no robot file Renamed.txt"; return 1; }
    wait_until "$TIMEOUT" no_robot_file Made || { fail "the old file Made.txt stayed"; return 1; }
    wait_until "$TIMEOUT" listed Renamed || { fail "the main window does not list Renamed"; return 1; }
    runs_by_f7 || { fail "after the rename F7 did not run the robot"; return 1; }
}

# The editor's window exists (shown or not) but is hidden: a hotkey recording runs.
editor_hidden() {
    local id
    id=$(xdotool search --name '^Add Robot$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && not_shown "Add Robot"
}
recorded_keys() { lines_of "$WORK/app/script/Recorded.txt" | grep -q 'KeyDown("","","","A"'; }

case_hotkey_recording_into_notepad() {
    local notepad
    (exec wine notepad </dev/null >/dev/null 2>&1) &
    notepad=$!
    wait_until "$TIMEOUT" shown "Untitled - Notepad" || { fail "notepad did not open"; return 1; }
    focus_window "Untitled - Notepad" || { fail "notepad does not take the focus"; return 1; }
    xdotool key --clearmodifiers ctrl+alt+r
    wait_until "$TIMEOUT" editor_hidden || { fail "Ctrl+Alt+R started no hidden recording"; return 1; }
    focus_window "Untitled - Notepad" || { fail "notepad does not take the focus back"; return 1; }
    xdotool type --delay 80 abc
    xdotool key --clearmodifiers ctrl+alt+s
    wait_until "$TIMEOUT" shown "Add Robot" || { fail "Ctrl+Alt+S did not bring the editor back"; return 1; }
    focus_window "Add Robot" || { fail "the editor does not take the focus"; return 1; }
    type_into alt+n Recorded
    xdotool key --clearmodifiers alt+s
    xdotool key F9
    screenshot "$(xid_of "Add Robot")" editor_after_hotkey_recording
    robot "ControlClick('Add Robot', '', 'Save')" >/dev/null
    wait_until "$TIMEOUT" robot_file Recorded || { fail "no robot file Recorded.txt"; return 1; }
    kill "$notepad" 2>/dev/null
    local text
    text=$(lines_of "$WORK/app/script/Recorded.txt")
    printf '%s\n' "$text" | grep -qx 'Comment: ==== Start recorded actions ====' &&
        printf '%s\n' "$text" | grep -qx 'Comment: ==== End of recorded actions ====' ||
        { fail "no comment lines around the recording:"$'\n'"$text"; return 1; }
    recorded_keys || { fail "the typed keys were not recorded:"$'\n'"$text"; return 1; }
    printf '%s\n' "$text" | grep -q 'Notepad' || { fail "no window record of notepad:"$'\n'"$text"; return 1; }
    printf '%s\n' "$text" | grep -qx 'UseRecWin=1' || { fail "recorded windows are not in use"; return 1; }
    wait_until "$TIMEOUT" listed Recorded || { fail "the main window does not list Recorded"; return 1; }
}

prepare() {
    prepare_app src/record/hook/tavrix.dll || return 1
    write_robot "$WORK/app/script" Keeper "Ctrl + Shift + Alt + K" None 1 0 "$(write_line keeper.txt keeper)"
}

main() {
    trap cleanup_app EXIT
    if prepare; then
        run_case record_robot_opens_the_editor case_record_opens_the_editor
        run_case refused_save_keeps_the_dialog_open case_refused_save_keeps_the_dialog
        run_case f1_in_the_editor_opens_help case_f1_in_the_editor_opens_help
        run_case robot_made_in_the_editor_is_listed_and_runs case_saved_robot_is_listed_and_runs
        run_case edit_renames_the_file_and_keeps_the_hotkey case_edit_renames_the_file
        run_case hotkey_recording_into_notepad_is_saved case_hotkey_recording_into_notepad
    fi
    gui_summary
}

main "$@"
