#!/usr/bin/env bash
# Builds the Windows program and starts tavrix.exe under Wine with the example robots (examples/) in its robot
# folder, beside a notepad window titled "Order form - Notepad" for the "Fill form" robot.
#
# With a display ($DISPLAY set) the program stays up on it until you quit it (tray icon, Exit Tavrix, or Esc in
# its window). Without one it runs on a private headless X display: it runs "Fill form" by its hotkey (F7),
# saves pictures of the main window, the filled-in notepad and the tray menu under build/demo/ and prints
# their paths.
set -u
cd "$(dirname "$0")/.."
ROOT=$PWD
DEMO=$ROOT/build/demo
TIMEOUT=90

say() { printf '== %s\n' "$*" >&2; }

# shellcheck source=wait_until.sh
source "$ROOT/tools/wait_until.sh"

# What the test command installs (cmake, MinGW-w64, Wine, Xvfb, xdotool, ImageMagick...).
bash tools/test.sh --install-only || exit 1
say "building the Windows programs"
cmake --preset win64 >/dev/null && cmake --build --preset win64 --target tavrix tavrixc tavrix_hook tavrix_help \
    >/dev/null || exit 1

mkdir -p "$DEMO/app/script"
# The program folder as it ships: the programs, the hook library for recording, the help and the tips.
cp build/win64/src/app/tavrix.exe build/win64/src/app/tavrixc.exe build/win64/src/record/hook/tavrix.dll \
    build/win64/src/app/help.chm build/win64/src/app/tips.txt "$DEMO/app/"
cp -r build/win64/src/app/Help "$DEMO/app/"
rm -f "$DEMO/app/script/"*.txt
cp examples/*.txt "$DEMO/app/script/"
# Without an extension the file gives notepad the title the robot was recorded with on every system.
: >"$DEMO/app/Order form"

XVFB_PID=""
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself and writes its number once it accepts clients.
    rm -f "$DEMO/display"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$DEMO/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    wait_until 30 test -s "$DEMO/display" || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=:$(head -n 1 "$DEMO/display")
fi
# A Wine prefix of the demo's own, kept between runs; Mono and Gecko are not needed.
export WINEPREFIX=$DEMO/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
say "starting Wine on display $DISPLAY (the first start prepares its prefix)"
wineboot -i >/dev/null 2>&1 </dev/null
wineserver -p >/dev/null 2>&1 </dev/null

finish() {
    wineserver -k >/dev/null 2>&1
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
}
trap finish EXIT

window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
largest_window() {
    local id best="" area best_area=0
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
        area=$((WIDTH * HEIGHT))
        [ "$area" -gt "$best_area" ] && best=$id best_area=$area
    done
    echo "$best"
}

cd "$DEMO/app"
# Headless, the pictures are of the main window: the tips at start would stand in front of it.
[ -n "$XVFB_PID" ] && printf 'showtip=0\r\n' >option.ini
wine tavrix.exe </dev/null >/dev/null 2>&1 &
TAVRIX=$!
wait_until "$TIMEOUT" window_shown Tavrix || { echo "tavrix.exe did not show its window"; exit 1; }

if [ -z "$XVFB_PID" ]; then
    wine notepad.exe "Order form" </dev/null >/dev/null 2>&1 &
    say "Tavrix runs on your display with the example robots:"
    say "  Ctrl+Shift+Alt+H runs Hello, F7 runs Fill form (into the notepad window), F8 stops it."
    say "  Quit with Esc in its window or Exit Tavrix in its tray menu."
    wait "$TAVRIX"
    exit 0
fi

main=$(largest_window Tavrix)
# Taken again until the window and every control in it have painted: a part not yet painted is black, so
# the picture counts only when black (beyond what text needs) is gone.
painted() {
    import -window "$main" "$DEMO/main_window.png" 2>/dev/null &&
        [ "$(convert "$DEMO/main_window.png" -threshold 3% -negate -format '%[fx:mean<0.02]' info:)" = 1 ]
}
wait_until "$TIMEOUT" painted
wine notepad.exe "Order form" </dev/null >/dev/null 2>&1 &
wait_until "$TIMEOUT" window_shown "Order form - Notepad" || { echo "notepad did not open"; exit 1; }
# Keys reach Wine through the window that has the X focus.
xdotool windowfocus "$main"
xdotool key F7
# Our console runner reads the notepad window's text, as a robot would.
notepad_filled() { wine tavrixc.exe run "$DEMO/filled.txt" </dev/null 2>/dev/null | tr -d '\r' | grep -qx 1; }
printf '[General]\r\nName=filled\r\nStartKey=None\r\nEndKey=None\r\nDescription=\r\nEnable=1\r\n%b\r\n%s\r\n' \
    'RepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=0\r\nUseSimilarWin=0\r\nUseRecWin=0\r\n[Script]' \
    "MsgBox(0, 'Filled', WinWait('Order form - Notepad', 'no red here', 60))" >"$DEMO/filled.txt"
if wait_until "$TIMEOUT" notepad_filled; then
    import -window "$(largest_window 'Order form - Notepad')" "$DEMO/fill_form_notepad.png"
else
    echo "Fill form did not type into notepad"
fi

# The tray: without a system tray on the display, Wine shows its own tray window holding our icon.
tray=$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1)
if [ -n "$tray" ]; then
    eval "$(xdotool getwindowgeometry --shell "$tray")"
    xdotool mousemove $((X + 10)) $((Y + 10)) click 3
    # The menu opens with its corner at the pointer.
    menu_at_pointer() {
        local id px=$((X + 10)) py=$((Y + 10))
        for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/MENU_/')"
            [ $((MENU_X - px)) -ge -2 ] && [ $((MENU_X - px)) -le 2 ] && [ $((MENU_Y - py)) -ge -2 ] &&
                [ $((MENU_Y - py)) -le 2 ] && return 0
        done
        return 1
    }
    wait_until 30 menu_at_pointer &&
        import -window root -crop "$((MENU_WIDTH + 20))x$((MENU_HEIGHT + 20))+$X+$Y" "$DEMO/tray_menu.png"
    xdotool key Escape
fi

echo "Pictures of the demo:"
for picture in main_window fill_form_notepad tray_menu; do
    [ -f "$DEMO/$picture.png" ] && echo "  $DEMO/$picture.png"
done
