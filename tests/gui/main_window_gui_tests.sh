#!/usr/bin/env bash
# GUI tests of tavrix.exe under Wine, driven from outside as a user would: xdotool presses keys and clicks
# (keys reach Wine only through a focused Wine window, so one is focused first), our own tavrixc.exe robots
# wait for and answer message boxes, gui_probe.exe reads the robot list, and each case checks what the user
# sees or what lands on disk. Every wait is for a condition, with a generous time-out.
#
# Runs inside tools/test.sh's Wine session (DISPLAY and WINEPREFIX set). Prints "PASS name" or "FAIL name: why"
# per case and ends with "gui: N passed, M failed". Each case saves a PNG of the window it checked in
# build/test-results/screens/.
set -u
# shellcheck source=gui_lib.sh
source "$(dirname "$0")/gui_lib.sh"

# ---- the cases, in the order they run (each leaves the program as the next expects it) ----

case_list_loads() {
    start_tavrix
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    local expected actual
    expected=$(printf '%s\n' "1	Alpha	Ctrl + Shift + Alt + A	None	Alpha test robot" \
        "0	Beta	Ctrl + Shift + Alt + B	None	Beta test robot" \
        "1	Looper	Ctrl + Shift + Alt + L	Ctrl + Shift + Alt + E	Looper test robot" \
        "1	Once	None	None	Once test robot" | sort)
    wait_until "$TIMEOUT" has_rows || { fail "the list stays empty"; return 1; }
    actual=$(rows | sort)
    screenshot "$(main_xid)" main_window_list
    layout >"$WORK/layout_96"
    [ "$actual" = "$expected" ] || { fail "rows:"$'\n'"$actual"; return 1; }
    (cd "$WORK/app/script" && md5sum -c --quiet "$WORK/robots.md5") || { fail "loading the list rewrote robot files"; return 1; }
}

case_check_box_writes_enable() {
    local row point x y
    row=$(row_of Beta)
    [ -n "$row" ] || { fail "no row Beta"; return 1; }
    point=$(wine "$WORK/app/gui_probe.exe" checkbox "$row" </dev/null 2>/dev/null | tr -d '\r')
    [ -n "$point" ] || { fail "no check box point"; return 1; }
    # A click on the check box checks it...
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
    wait_until "$TIMEOUT" enable_is Beta 1 || { fail "checking Beta did not write Enable=1"; return 1; }
    screenshot "$(main_xid)" check_box_checked
    # ...and Space unchecks the selected row: a click on its name selects it.
    read -r x y <<<"$point"
    xdotool mousemove $((x + 60)) "$y" click 1
    focus_main
    xdotool key space
    wait_until "$TIMEOUT" enable_is Beta 0 || { fail "Space on Beta did not write Enable=0"; return 1; }
    rows | grep -q $'^0\tBeta\t' || { fail "the row of Beta is still checked"; return 1; }
}

# Presses the hotkey until FILE holds LINE (a press during a run is ignored, so the first may not count).
press_until() {
    local keys=$1 file=$2 line=$3 start=$SECONDS
    until out_has "$file" "$line"; do
        [ $((SECONDS - start)) -ge "$TIMEOUT" ] && return 1
        focus_main >/dev/null 2>&1
        xdotool key --clearmodifiers "$keys"
        wait_until 2 out_has "$file" "$line" && return 0
    done
}

case_hotkeys_run_and_stop() {
    focus_main || { fail "the main window does not take the focus"; return 1; }
    xdotool key --clearmodifiers ctrl+shift+alt+l
    wait_until "$TIMEOUT" out_has looper.txt start || { fail "the start hotkey did not run Looper"; return 1; }
    xdotool key --clearmodifiers ctrl+shift+alt+e
    # Alpha's hotkey runs once no run is in progress any more.
    press_until ctrl+shift+alt+a alpha.txt alpha || { fail "after the end hotkey Alpha's hotkey never ran it"; return 1; }
    screenshot "$(main_xid)" after_hotkeys
    [ "$(out_count looper.txt start)" = 1 ] || { fail "Looper started $(out_count looper.txt start) passes"; return 1; }
    ! out_has looper.txt after || { fail "Looper ran the line after its wait"; return 1; }
}

case_second_start_hands_off() {
    local second
    (cd "$WORK/app" && exec wine tavrix.exe -a ONCE </dev/null >/dev/null 2>&1) &
    second=$!
    wait_until "$TIMEOUT" out_has once.txt begin || { fail "the handed-off robot did not start"; return 1; }
    alive "$second" || { fail "the second instance ended while the run was in progress"; return 1; }
    wait_until "$TIMEOUT" gone "$second" || { fail "the second instance did not end"; return 1; }
    out_has once.txt end || { fail "the second instance ended before the run was over"; return 1; }
    screenshot "$(main_xid)" after_hand_off
}

case_unknown_name_says_so() {
    local second output
    (cd "$WORK/app" && exec wine tavrix.exe -a no such robot </dev/null >/dev/null 2>&1) &
    second=$!
    output=$(robot "MsgBox(0, 'Found', WinWait('Tavrix', 'Can not find the robot scheduled to run.', $TIMEOUT))")
    screenshot "$(box_xid Tavrix)" unknown_robot_message
    robot "ControlClick('Tavrix', 'Can not find the robot', 'OK')" >/dev/null
    wait_until "$TIMEOUT" gone "$second" || { fail "the second instance did not end after OK"; return 1; }
    [ "$(printf '%s' "$output" | sed -n 2p)" = 1 ] || { fail "no message 'Can not find the robot scheduled to run.'"; return 1; }
}

question_closed() { [ "$(robot "MsgBox(0, 'Open', WinExists('Tavrix', 'Are you sure'))" | sed -n 2p)" = 0 ]; }

# A visible window whose top left corner is at the mouse pointer: the menu the click opened there.
menu_at_pointer() {
    local id
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    local px=$X py=$Y
    for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
        if [ $((X - px)) -ge -2 ] && [ $((X - px)) -le 2 ] && [ $((Y - py)) -ge -2 ] && [ $((Y - py)) -le 2 ]; then
            echo "$X $Y $WIDTH $HEIGHT"
            return 0
        fi
    done
    return 1
}

tray_xid() { xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1; }

# Right-clicks the tray icon and chooses the first item of the menu, which is "Hide Tavrix" while the window
# shows and "Show Tavrix" while it is hidden; saves a picture of the menu as NAME.
choose_first_tray_item() {
    local name=$1 tray menu
    tray=$(tray_xid)
    [ -n "$tray" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$tray")"
    # Right after the window came back through the menu, Wine's tray window takes the next click as its own
    # activation and opens no menu: a user clicks again, and so does the test.
    local try icon_x=$((X + 10)) icon_y=$((Y + 10))
    for try in 1 2 3; do
        xdotool mousemove "$icon_x" "$icon_y" click 3
        wait_until 5 menu_at_pointer >/dev/null && break
    done
    menu_at_pointer >/dev/null || return 1
    menu=$(menu_at_pointer)
    read -r X Y WIDTH HEIGHT <<<"$menu"
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$SCREENS/$name.png" 2>/dev/null
    xdotool mousemove $((X + WIDTH / 3)) $((Y + 12)) click 1
}

# Without a system tray on the X display, Wine shows its own tray window, where the icon can be clicked.
case_tray_menu_hides_and_shows() {
    choose_first_tray_item tray_menu_hide || { fail "no tray icon or no menu in Wine's tray window"; return 1; }
    wait_until "$TIMEOUT" main_hidden || { fail "Hide Tavrix left the window shown"; return 1; }
    choose_first_tray_item tray_menu_show || { fail "no menu the second time"; return 1; }
    wait_until "$TIMEOUT" main_shown || { fail "Show Tavrix did not show the window"; return 1; }
    screenshot "$(main_xid)" main_window_shown_from_tray
}

# A left click on the icon brings back a hidden window.
case_tray_click_shows() {
    local tray
    choose_first_tray_item tray_menu_hide_again || { fail "no tray menu"; return 1; }
    wait_until "$TIMEOUT" main_hidden || { fail "Hide Tavrix left the window shown"; return 1; }
    tray=$(tray_xid)
    eval "$(xdotool getwindowgeometry --shell "$tray")"
    xdotool mousemove $((X + 10)) $((Y + 10)) click 1
    wait_until "$TIMEOUT" main_shown || { fail "a left click on the tray icon did not show the window"; return 1; }
    screenshot "$(main_xid)" main_window_shown_by_tray_click
}

case_quit_asks_first() {
    local output status
    focus_main || { fail "the main window does not take the focus"; return 1; }
    xdotool key Escape
    output=$(robot "MsgBox(0, 'Asked', WinWait('Tavrix', 'Are you sure you want to quit Tavrix?', $TIMEOUT))")
    [ "$(printf '%s' "$output" | sed -n 2p)" = 1 ] || { fail "Esc did not ask the quit question"; return 1; }
    screenshot "$(box_xid Tavrix)" quit_question
    robot "ControlClick('Tavrix', 'Are you sure you want to quit', '&No')" >/dev/null
    wait_until "$TIMEOUT" question_closed || { fail "the question did not close on No"; return 1; }
    alive "$TAVRIX_PID" || { fail "No ended the program"; return 1; }
    focus_main || { fail "after No the main window is gone"; return 1; }
    xdotool key Escape
    robot "WinWait('Tavrix', 'Are you sure you want to quit Tavrix?', $TIMEOUT)" \
        "ControlClick('Tavrix', 'Are you sure you want to quit', '&Yes')" >/dev/null
    wait_until "$TIMEOUT" gone "$TAVRIX_PID" || { fail "Yes did not end the program"; return 1; }
    wait "$TAVRIX_PID"
    status=$?
    [ "$status" = 18 ] || { fail "exit status $status, not 18"; return 1; }
}

case_auto_run_start() {
    local status
    rm -f "$WORK/out/once.txt"
    start_tavrix -a once
    wait_until "$TIMEOUT" gone "$TAVRIX_PID" || { fail "the auto-run start did not end"; return 1; }
    wait "$TAVRIX_PID"
    status=$?
    out_has once.txt end || { fail "the robot did not run to its end"; return 1; }
    [ "$status" = 18 ] || { fail "exit status $status, not 18"; return 1; }
}

# ---- display scaling: the same window at 150 % and 200 % ----

layout() { wine "$WORK/app/gui_probe.exe" layout </dev/null 2>/dev/null | tr -d '\r'; }
# The field after KEY on the layout line that starts with it.
layout_value() { awk -v key="$2" -v n="$3" '$1 == key { print $n; exit }' "$1"; }

set_scaling() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
}

# A picture of the window once it is fully drawn: two pictures in a row that are the same.
settled_screenshot() {
    local xid=$1 name=$2
    mkdir -p "$SCREENS"
    wait_until "$TIMEOUT" screenshot_repeats "$xid" "$SCREENS/$name.png"
}
screenshot_repeats() {
    import -window "$1" "$WORK/shot.png" 2>/dev/null || return 1
    if [ -f "$2" ] && cmp -s <(md5sum <"$2") <(md5sum <"$WORK/shot.png"); then return 0; fi
    cp "$WORK/shot.png" "$2"
    return 1
}

# Overlaps between the visible controls, and controls reaching out of the client area, one line each.
layout_faults() {
    awk '$1 == "client" { w = $2; h = $3 }
        $1 == "control" { n++; id[n] = $2; x[n] = $3; y[n] = $4; r[n] = $3 + $5; b[n] = $4 + $6
            if ($3 < 0 || $4 < 0 || r[n] > w || b[n] > h) print "control " $2 " leaves the client area" }
        END { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
            if (x[i] < r[j] && x[j] < r[i] && y[i] < b[j] && y[j] < b[i]) print "controls " id[i] " and " id[j] " overlap" }' "$1"
}

pointer_at() {
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    [ "${X:-}" = "$1" ] && [ "${Y:-}" = "$2" ]
}

# A robot's screen points are the display's own pixels at any scaling: run through the program (handed off by a
# second start), it moves the pointer to the X server's pixel (X, Y) and reads the same point back. Each call
# takes another point: Wine does not see the pointer move outside its windows, and would skip a move to where it
# believes the pointer already is.
check_pointer_is_physical() {
    local x=$1 y=$2 out
    rm -f "$WORK/out/pointer.txt"
    xdotool mousemove 5 5
    write_robot "$WORK/app/script" Pointer None None 1 0 "OPT('MouseCoordMode', 1)" "MOUSEMOVE($x, $y, 0)" \
        "\$p = MOUSEGETPOS()" \
        "FileWriteLine('$(win_path "$WORK/out/pointer.txt")', \$p[0] & ',' & \$p[1])"
    (cd "$WORK/app" && exec timeout "$TIMEOUT" wine tavrix.exe -a pointer </dev/null >/dev/null 2>&1)
    wait_until "$TIMEOUT" test -s "$WORK/out/pointer.txt" || { fail "the pointer robot did not run"; return 1; }
    out=$(lines_of "$WORK/out/pointer.txt")
    [ "$out" = "$x,$y" ] || { fail "the robot read the pointer back at $out, not $x,$y"; return 1; }
    wait_until "$TIMEOUT" pointer_at "$x" "$y" || { fail "the pointer went to $X,$Y of the display, not $x,$y"; return 1; }
}

# Starts the program at LOGPIXELS, waits for the list, saves main_window_NAME.png and checks that the window
# grew by the factor with its text, every control inside it and none on another.
check_scaling() {
    local dpi=$1 name=$2 file=$WORK/layout_$1 faults
    set_scaling "$dpi"
    start_tavrix
    wait_until "$TIMEOUT" main_shown || { fail "no main window at $dpi DPI"; return 1; }
    wait_until "$TIMEOUT" has_rows || { fail "the list stays empty at $dpi DPI"; return 1; }
    layout >"$file"
    settled_screenshot "$(main_xid)" "main_window_$name" || { fail "the window never settled for a picture"; return 1; }
    check_pointer_is_physical $((200 + dpi)) $((100 + dpi)) || return 1
    kill "$TAVRIX_PID" 2>/dev/null
    wait_until "$TIMEOUT" gone "$TAVRIX_PID" || { fail "the program did not end"; return 1; }
    [ -s "$WORK/layout_96" ] || { fail "no layout at 100 % to compare with"; return 1; }
    # The figures: the client width and height, and the height of a row.
    local base at96 scaled want
    for base in "client 2" "client 3" "row 2"; do
        # shellcheck disable=SC2086
        set -- $base
        at96=$(layout_value "$WORK/layout_96" "$1" "$2")
        scaled=$(layout_value "$file" "$1" "$2")
        [ -n "$at96" ] && [ -n "$scaled" ] || { fail "no $1 figure"; return 1; }
        want=$((at96 * dpi / 96))
        # The client area scales exactly; a row follows its font, whose height is whole pixels.
        if [ "$1" = client ]; then
            [ $((scaled - want)) -ge -2 ] && [ $((scaled - want)) -le 2 ] ||
                { fail "$1 $2 is $scaled at $dpi DPI, $at96 at 96: not scaled"; return 1; }
        else
            [ $((scaled * 100)) -ge $((want * 80)) ] ||
                { fail "rows are $scaled high at $dpi DPI, $at96 at 96: the font did not grow"; return 1; }
        fi
    done
    faults=$(layout_faults "$WORK/layout_96"; layout_faults "$file")
    [ -z "$faults" ] || { fail "$faults"; return 1; }
}

case_scaling_150() { check_scaling 144 150; }
case_scaling_200() { check_scaling 192 200; }

prepare() {
    prepare_app || return 1
    local folder=$WORK/app/script
    write_robot "$folder" Alpha "Ctrl + Shift + Alt + A" None 1 0 "$(write_line alpha.txt alpha)"
    write_robot "$folder" Beta "Ctrl + Shift + Alt + B" None 0 0 "$(write_line beta.txt beta)"
    write_robot "$folder" Looper "Ctrl + Shift + Alt + L" "Ctrl + Shift + Alt + E" 1 1 \
        "$(write_line looper.txt start)" "WAIT(3000)" "$(write_line looper.txt after)"
    write_robot "$folder" Once None None 1 0 "$(write_line once.txt begin)" "WAIT(1500)" \
        "$(write_line once.txt end)"
    (cd "$folder" && md5sum ./*.txt >"$WORK/robots.md5")
}

main() {
    trap cleanup_app EXIT
    if prepare; then
        run_case list_loads_with_check_boxes case_list_loads
        run_case check_box_writes_enable case_check_box_writes_enable
        run_case start_hotkey_runs_end_hotkey_stops case_hotkeys_run_and_stop
        run_case second_start_hands_off_and_waits case_second_start_hands_off
        run_case unknown_robot_name_says_so case_unknown_name_says_so
        run_case tray_menu_hides_and_shows case_tray_menu_hides_and_shows
        run_case tray_click_shows_the_window case_tray_click_shows
        run_case quit_asks_no_then_yes case_quit_asks_first
        run_case auto_run_start_runs_and_exits_18 case_auto_run_start
        run_case layout_at_150_percent case_scaling_150
        run_case layout_at_200_percent case_scaling_200
        set_scaling 96
    fi
    gui_summary
}

main "$@"
