#!/usr/bin/env bash
# GUI tests of scheduling under Wine, against its own task scheduler service: the Schedule button opens the
# wizard for a robot without a job, the wizard makes "Tavrix_Name.job" starting tavrix.exe with "-a Name", the
# same button then opens the job's list, whose Delete removes the job. Wine does not fire jobs by time, so the
# job's own stored command line is started instead: it runs the robot and leaves its line in the run log.
# Prints "PASS name" or "FAIL name: why" per case and ends with "gui: N passed, M failed". Screenshots of each
# wizard page and of the list go to build/test-results/screens/.
set -u
# shellcheck source=gui_lib.sh
source "$(dirname "$0")/gui_lib.sh"

TASKS=""  # the Windows folder, under which the scheduler keeps its job files
# The job file of robot Mail, whatever letter case the scheduler gave its folder; empty while there is none.
job_file() { find "$TASKS" -maxdepth 2 -iname Tavrix_Mail.job 2>/dev/null | head -n 1; }

wizard_xid() { xdotool search --onlyvisible --name '^Schedule Robot$' 2>/dev/null | head -n 1; }
wizard_shown() { [ -n "$(wizard_xid)" ]; }
wizard_gone() { [ -z "$(wizard_xid)" ]; }
list_xid() { xdotool search --onlyvisible --name '^Scheduled Robot$' 2>/dev/null | head -n 1; }
list_shown() { [ -n "$(list_xid)" ]; }
list_gone() { [ -z "$(list_xid)" ]; }
box_shown() { [ "$(robot "MsgBox(0, 'Box', WinExists('Tavrix', 'Error'))" | sed -n 2p)" = 1 ]; }
job_exists() { [ -n "$(job_file)" ]; }
job_gone() { [ -z "$(job_file)" ]; }
# The visible text of a control of the wizard's current page, read as a user's robot would.
# Whether the window shows the control of this text or class and number: the pages' controls all exist, only
# the current page's are visible.
control_shows() { [ "$(robot "MsgBox(0, 'Shown', ControlCommand('$1', '', '$2', 'IsVisible', ''))" | sed -n 2p)" = 1 ]; }

# Clicks a button (or radio button) of a window, found by its text, as a user's robot would.
press() { robot "ControlClick('$1', '', '$2')" >/dev/null; }

# A picture of the window once it is fully drawn: two pictures in a row that are the same.
same_picture_twice() {
    import -window "$1" "$WORK/a.png" 2>/dev/null && import -window "$1" "$WORK/b.png" 2>/dev/null &&
        cmp -s "$WORK/a.png" "$WORK/b.png"
}
settled_screenshot() {
    wait_until 10 same_picture_twice "$1"
    screenshot "$1" "$2"
}

select_row() {
    local row point x y
    row=$(row_of "$1")
    [ -n "$row" ] || return 1
    point=$(wine "$WORK/app/gui_probe.exe" checkbox "$row" </dev/null 2>/dev/null | tr -d '\r')
    [ -n "$point" ] || return 1
    read -r x y <<<"$point"
    xdotool mousemove $((x + 60)) "$y" click 1
}

case_wizard_makes_the_job() {
    start_tavrix
    wait_until "$TIMEOUT" main_shown || { fail "no main window"; return 1; }
    wait_until "$TIMEOUT" has_rows || { fail "the list stays empty"; return 1; }
    select_row Mail || { fail "no row Mail"; return 1; }
    press Tavrix Schedule
    wait_until "$TIMEOUT" wizard_shown || { fail "Schedule opened no wizard"; return 1; }
    screenshot "$(wizard_xid)" schedule_wizard_0_kind
    # Each timed kind's page, and back to the first.
    local kind page
    # The once page's date picker: the pages lie in the window order last page first, so it is the second.
    for kind in '&Daily:1_daily:D&aily' '&Weekly:2_weekly:Su&nday' '&Monthly:3_monthly:July' \
        '&One time only:4_once:SysDateTimePick322'; do
        IFS=: read -r button page mark <<<"$kind"
        press 'Schedule Robot' "$button"
        press 'Schedule Robot' 'Next >'
        wait_until "$TIMEOUT" control_shows 'Schedule Robot' "$mark" || { fail "no page $page"; return 1; }
        settled_screenshot "$(wizard_xid)" "schedule_wizard_$page"
        press 'Schedule Robot' '< &Back'
    done
    # When I log on: straight to the account page, whose Next reads Finish.
    press 'Schedule Robot' 'When I &log on'
    press 'Schedule Robot' 'Next >'
    wait_until "$TIMEOUT" control_shows 'Schedule Robot' 'Enter the &user name:' || { fail "no account page"; return 1; }
    control_shows 'Schedule Robot' Finish || { fail "Next does not read Finish on the account page"; return 1; }
    settled_screenshot "$(wizard_xid)" schedule_wizard_5_account
    press 'Schedule Robot' Finish
    # A click is a press and a release sent to the button; on a loaded machine a pointer event of the X server
    # between the two can take the press back, as it would for a user, who then clicks again. Once only, and
    # never over an answer the wizard gave.
    if ! wait_until 15 wizard_gone && ! box_shown; then press 'Schedule Robot' Finish; fi
    wait_until "$TIMEOUT" wizard_gone ||
        { fail "Finish did not close the wizard: $(robot "MsgBox(0, 'Box', WinGetText('Tavrix', 'Error'))" | sed -n 2,5p)"; return 1; }
    wait_until "$TIMEOUT" job_exists || { fail "no job file Tavrix_Mail.job under $TASKS"; return 1; }
    local stored
    stored=$(strings -el "$(job_file)")
    grep -qi 'tavrix\.exe$' <<<"$stored" || { fail "the job does not start tavrix.exe: $stored"; return 1; }
    grep -qx -- '-a Mail' <<<"$stored" || { fail "the job's parameters are not -a Mail: $stored"; return 1; }
}

case_job_runs_the_robot_and_logs() {
    local app params
    # The job file holds its texts as UTF-16 runs, each after a count that may read as a character.
    app=$(strings -el "$(job_file)" | grep -io '[a-z]:\\.*tavrix\.exe$' | head -n 1)
    params=$(strings -el "$(job_file)" | grep -- '^-a ' | head -n 1)
    # The job's own command line, while the program runs: the run is handed to it.
    (cd "$WORK/app" && wine "$app" $params </dev/null >/dev/null 2>&1)
    wait_until "$TIMEOUT" test -f "$WORK/out/mail.txt" ||
        { fail "the job's command line ($app $params) did not run Mail; run log: $(cat "$WORK/app/runlog.txt" 2>/dev/null)"; return 1; }
    wait_until "$TIMEOUT" grep -q '  Mail  1 pass done' "$WORK/app/runlog.txt" ||
        { fail "no run log line: $(cat "$WORK/app/runlog.txt" 2>/dev/null)"; return 1; }
}

case_list_shows_and_deletes() {
    select_row Mail || { fail "no row Mail"; return 1; }
    press Tavrix Schedule
    wait_until "$TIMEOUT" list_shown || { fail "Schedule opened no list for the scheduled robot"; return 1; }
    settled_screenshot "$(list_xid)" schedule_list
    press 'Scheduled Robot' '&Delete'
    wait_until "$TIMEOUT" job_gone || { fail "Delete left the job"; return 1; }
    screenshot "$(list_xid)" schedule_list_deleted
    press 'Scheduled Robot' OK
    wait_until "$TIMEOUT" list_gone || { fail "OK did not close the list"; return 1; }
    # Without its job the robot gets the wizard again.
    press Tavrix Schedule
    wait_until "$TIMEOUT" wizard_shown || { fail "no wizard after the job was deleted"; return 1; }
    press 'Schedule Robot' Cancel
    wait_until "$TIMEOUT" wizard_gone || { fail "Cancel did not close the wizard"; return 1; }
}

main() {
    trap cleanup_app EXIT
    if prepare_app; then
        write_robot "$WORK/app/script" Mail None None 1 0 "$(write_line mail.txt ran)"
        TASKS=$WINEPREFIX/drive_c/windows
        rm -f "$(job_file)"
        if bash "$ROOT/tools/start_wine_scheduler.sh"; then
            run_case wizard_makes_the_job case_wizard_makes_the_job
            run_case job_runs_the_robot_and_logs case_job_runs_the_robot_and_logs
            run_case list_shows_and_deletes case_list_shows_and_deletes
        else
            FAILED=$((FAILED + 1))
        fi
    fi
    gui_summary
}

main "$@"
