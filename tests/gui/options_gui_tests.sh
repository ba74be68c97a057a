#!/usr/bin/env bash
# GUI tests of the dialogs around tavrix.exe's main window under Wine, driven from outside as a user would: the
# tips at start and "Do not show this again", Options with Check Now, Export and Import through the folder
# browser, Share Robot, and F1. Our own tavrixc.exe robots wait for, read and answer the windows; each case
# checks what lands on disk or what the user sees, and saves a PNG of the window it checked.
#
# Runs inside tools/test.sh's Wine session (DISPLAY and WINEPREFIX set). Prints "PASS name" or "FAIL name: why"
# per case and ends with "gui: N passed, M failed".
set -u
# shellcheck source=gui_lib.sh
source "$(dirname "$0")/gui_lib.sh"

TIPS=Tips\ of\ the\ day

# 1 when a visible window titled TITLE holding TEXT exists, as a robot sees it.
window_exists() { robot "MsgBox(0, 'Exists', WinExists('$1', '$2'))" | sed -n 2p; }
window_shows() { [ "$(window_exists "$1" "$2")" = 1 ]; }
window_gone() { [ "$(window_exists "$1" "$2")" = 0 ]; }
# The X window of the visible Wine window titled TITLE, once the X server shows it.
x_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; }
option_ini_is() { [ "$(cat "$WORK/app/option.ini" 2>/dev/null)" = "$(printf 'showtip=%s\r' "$1")" ]; }

# A robot run in the background, for a click that opens a modal window (its own file: robot's is reused).
ASYNC=0
robot_async() {
    ASYNC=$((ASYNC + 1))
    local name=async$ASYNC
    write_robot "$WORK/robots" "$name" None None 1 0 "$@"
    (timeout $((TIMEOUT * 2)) wine "$WORK/app/tavrixc.exe" --robots "$WORK/robots" run "$WORK/robots/$name.txt" \
        </dev/null >/dev/null 2>&1 &)
}

stop_tavrix() {
    [ -n "$TAVRIX_PID" ] && alive "$TAVRIX_PID" && kill "$TAVRIX_PID" 2>/dev/null
    wait_until "$TIMEOUT" gone "$TAVRIX_PID"
}

# A fresh program folder: no option.ini, so this is the first start and the tips show.
case_tips_at_first_start() {
    rm -f "$WORK/app/option.ini"
    start_tavrix
    wait_until "$TIMEOUT" window_shows "$TIPS" "Did you know" || { fail "no tips at the first start"; return 1; }
    wait_until "$TIMEOUT" x_window "$TIPS" || { fail "the tips window never showed"; return 1; }
    local text
    text=$(robot "MsgBox(0, 'Tip', ControlGetText('$TIPS', '', 'Static1'))" | sed -n 2p)
    screenshot "$(x_window "$TIPS")" tips_of_the_day
    [ "$text" = "Did you know..." ] || { fail "the tip reads '$text'"; return 1; }
    robot "ControlClick('$TIPS', '', '&Next Tip')" "ControlClick('$TIPS', '', 'Close')" >/dev/null
    wait_until "$TIMEOUT" option_ini_is 1 || { fail "option.ini is not showtip=1 after Close"; return 1; }
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    stop_tavrix
}

case_do_not_show_again() {
    start_tavrix
    wait_until "$TIMEOUT" window_shows "$TIPS" "Did you know" || { fail "no tips at the second start"; return 1; }
    robot "ControlCommand('$TIPS', '', '&Do not show this again', 'Check', '')" >/dev/null
    screenshot "$(x_window "$TIPS")" tips_do_not_show_ticked
    robot "ControlClick('$TIPS', '', 'Close')" >/dev/null
    wait_until "$TIMEOUT" option_ini_is 0 || { fail "ticking the box did not write showtip=0"; return 1; }
    stop_tavrix
    # The next start shows none: it rewrites the file after the tips step, with no tips window on the way.
    printf 'showtip=0\n' >"$WORK/app/option.ini"
    start_tavrix
    wait_until "$TIMEOUT" option_ini_is 0 || { fail "the start after showtip=0 did not write option.ini"; return 1; }
    window_gone "$TIPS" "" || { fail "tips shown although showtip=0"; return 1; }
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    screenshot "$(main_xid)" main_window_without_tips
}

open_options() {
    focus_main || return 1
    robot_async "ControlClick('Tavrix', '', 'Options')"
    wait_until "$TIMEOUT" window_shows Options "Check for updates" && wait_until "$TIMEOUT" x_window Options
}

case_check_now() {
    open_options || { fail "Options did not open"; return 1; }
    screenshot "$(x_window Options)" options_dialog
    robot_async "ControlClick('Options', '', 'Check &Now')"
    wait_until "$TIMEOUT" window_shows Tavrix "Tavrix is up to date!" ||
        { fail "Check Now did not say 'Tavrix is up to date!'"; return 1; }
    screenshot "$(box_xid Tavrix)" update_check_up_to_date
    robot "ControlClick('Tavrix', 'Tavrix is up to date!', 'OK')" >/dev/null
    wait_until "$TIMEOUT" window_gone Tavrix "Tavrix is up to date!" || { fail "the message did not close"; return 1; }
}

folder_text_is() {
    [ "$(robot "MsgBox(0, 'Folder', ControlGetText('Browse for Folder', '', 'Edit1'))" | sed -n 2p)" = "$1" ]
}

# Chooses FOLDER in the folder browser as a user does with the keyboard: from the desktop's "/" down the tree,
# typing the first letters of each folder's name and opening it with Right. Then OK.
choose_folder() {
    local xid part
    wait_until "$TIMEOUT" x_window "Browse for Folder" || return 1
    xid=$(x_window "Browse for Folder")
    xdotool windowfocus "$xid" 2>/dev/null
    wait_until 10 focused_on "$xid" || return 1
    robot "ControlFocus('Browse for Folder', '', 'SysTreeView321')" >/dev/null
    xdotool key Home Down Right
    local IFS=/
    for part in ${1#/}; do
        sleep 1.2  # the tree's type-ahead forgets what was typed after a second; it must start afresh
        xdotool type --delay 60 "$part"
        wait_until "$TIMEOUT" folder_text_is "$part" || { unset IFS; return 1; }
        xdotool key Right
    done
    unset IFS
    screenshot "$xid" "folder_browser_$2"
    robot "ControlClick('Browse for Folder', '', 'OK')" >/dev/null
    wait_until "$TIMEOUT" window_gone "Browse for Folder" ""
}

case_export_and_import() {
    mkdir -p "$WORK/export" "$WORK/import"
    robot_async "ControlClick('Options', '', '&Export')"
    choose_folder "$WORK/export" export || { fail "no folder browser for Export"; return 1; }
    wait_until "$TIMEOUT" test -f "$WORK/export/Alpha.robo" || { fail "Export wrote no Alpha.robo"; return 1; }
    cmp -s "$WORK/export/Alpha.robo" "$WORK/app/script/Alpha.txt" || { fail "Alpha.robo differs from Alpha.txt"; return 1; }
    cmp -s "$WORK/export/Quote.robo" "$WORK/app/script/Quote.txt" || { fail "Quote.robo differs from Quote.txt"; return 1; }

    cp "$WORK/export/Alpha.robo" "$WORK/import/Gamma.robo"
    robot_async "ControlClick('Options', '', '&Import')"
    choose_folder "$WORK/import" import || { fail "no folder browser for Import"; return 1; }
    wait_until "$TIMEOUT" test -f "$WORK/app/script/Gamma.txt" || { fail "Import wrote no Gamma.txt"; return 1; }
    cmp -s "$WORK/app/script/Gamma.txt" "$WORK/import/Gamma.robo" || { fail "Gamma.txt differs from Gamma.robo"; return 1; }
    robot "ControlClick('Options', '', 'OK')" >/dev/null
    wait_until "$TIMEOUT" window_gone Options "Check for updates" || { fail "OK did not close Options"; return 1; }
    wait_until "$TIMEOUT" list_has Gamma || { fail "the imported robot is not in the list"; return 1; }
}
list_has() { rows | awk -F'\t' -v name="$1" '$2 == name { found = 1 } END { exit !found }'; }

case_share_writes_the_page() {
    local row point page="$WORK/app/share/robot_share.html"
    row=$(row_of Quote)
    point=$(wine "$WORK/app/gui_probe.exe" checkbox "$row" </dev/null 2>/dev/null | tr -d '\r')
    [ -n "$point" ] || { fail "no row Quote"; return 1; }
    read -r x y <<<"$point"
    xdotool mousemove $((x + 60)) "$y" click 1
    robot_async "ControlClick('Tavrix', '', 'Share Robot')"
    wait_until "$TIMEOUT" test -s "$page" || { fail "Share wrote no page"; return 1; }
    wait_until "$TIMEOUT" x_window "Upload Robot" || { fail "no Upload Robot window"; return 1; }
    screenshot "$(x_window "Upload Robot")" share_robot
    grep -q 'value="Say &quot;hi&quot; &amp; &lt;b&gt;bye&lt;/b&gt;"' "$page" ||
        { fail "the description is not escaped on the page"; return 1; }
    grep -q '&lt;/TEXTAREA&gt;' "$page" || { fail "the script is not escaped on the page"; return 1; }
    robot "ControlClick('Upload Robot', '', 'Close')" >/dev/null
    wait_until "$TIMEOUT" window_gone "Upload Robot" "" || { fail "Close did not close the window"; return 1; }
}

case_f1_opens_help() {
    [ -f "$WORK/app/help.chm" ] || { fail "the build made no help.chm"; return 1; }
    focus_main || { fail "the main window does not take the focus"; return 1; }
    xdotool key F1
    wait_until "$TIMEOUT" help_viewer_shows || { fail "F1 did not open the help viewer"; return 1; }
    screenshot "$(xdotool search --onlyvisible --name 'Tavrix Help' | head -n 1)" help_viewer
}

prepare() {
    TAVRIX_GUI_TIPS=1 prepare_app || return 1
    local built
    for built in tips.txt help.chm; do
        [ -f "$BUILD/src/app/$built" ] && cp "$BUILD/src/app/$built" "$WORK/app/"
    done
    [ -f "$WORK/app/tips.txt" ] || { say "FAIL gui: the Windows build has no tips.txt"; FAILED=$((FAILED + 1)); return 1; }
    write_robot "$WORK/app/script" Alpha "Ctrl + Shift + Alt + A" None 1 0 "$(write_line alpha.txt alpha)"
    {
        printf '[General]\r\nName=Quote\r\nStartKey=None\r\nEndKey=None\r\n'
        printf 'Description=Say "hi" & <b>bye</b>\r\nEnable=0\r\nRepeatOption=0\r\nRepeatTimes=1\r\n'
        printf 'OriginalSpeed=0\r\nUseSimilarWin=0\r\nUseRecWin=0\r\n[Script]\r\n'
        printf "Send('</TEXTAREA><b>x</b>')\r\n"
    } >"$WORK/app/script/Quote.txt"
}

main() {
    trap cleanup_app EXIT
    if prepare; then
        run_case tips_at_first_start_write_showtip case_tips_at_first_start
        run_case do_not_show_again_writes_showtip_0 case_do_not_show_again
        run_case check_now_says_up_to_date case_check_now
        run_case export_and_import_copy_byte_identical case_export_and_import
        run_case share_writes_the_escaped_page case_share_writes_the_page
        run_case f1_opens_the_help_viewer case_f1_opens_help
    fi
    gui_summary
}

main "$@"
