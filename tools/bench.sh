#!/usr/bin/env bash
# Builds the benchmark program and runs it; arguments go to it (--quick, --engine-only, workload names).
# With --wine first: the Windows build under Wine on a private 1920x1080 X display (the real Win32 screen for
# the pixel workload), stopped again on exit. A Windows program cannot start the Linux interpreters, so its
# times are recorded and then printed again beside python3 (and lua5.4, tclsh) run natively.
# With --gui first: tavrix.exe itself under Wine (bench/gui_bench.sh: start with 1 000 and 10 000 robots, start
# hotkey to a robot's first line); its arguments follow.
# With --record first: recording's costs, natively (the recorder per event) and under Wine (the hook library per
# event, and the time from an xdotool key press to its message, with a burst checked complete and in order).
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
    --wine | --gui | --record) ;;
    *)
        cmake --preset native >/dev/null
        cmake --build build/native -j2 --target tavrix_bench >/dev/null
        exec build/native/bench/tavrix_bench "$@"
        ;;
esac
MODE=$1
shift
cmake --preset win64 >/dev/null
if [ "$MODE" = --gui ]; then
    cmake --build build/win64 -j2 --target tavrix gui_bench_probe >/dev/null
elif [ "$MODE" = --record ]; then
    cmake --build build/win64 -j2 --target record_bench >/dev/null
    echo "-- natively:"
    cmake --preset native >/dev/null
    cmake --build build/native -j2 --target record_bench >/dev/null
    build/native/bench/record_bench "$@"
else
    cmake --build build/win64 -j2 --target tavrix_bench >/dev/null
fi
WINE_DIR=$(mktemp -d /tmp/tavrix-bench-wine.XXXXXX)
XVFB_PID=""
stop() {
    WINEPREFIX=$WINE_DIR/prefix wineserver -k >/dev/null 2>&1 || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" >/dev/null 2>&1
    rm -rf "$WINE_DIR"
}
trap stop EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WINE_DIR/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 300); do [ -s "$WINE_DIR/display" ] && break; sleep 0.1; done
[ -s "$WINE_DIR/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$WINE_DIR/display")
export WINEPREFIX=$WINE_DIR/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
# One start of the prefix, then a warm-up whose output goes nowhere, so that Wine's services are up (and the
# screen has its size) before anything is timed.
wineboot -i >/dev/null 2>&1 </dev/null
wineserver -p >/dev/null 2>&1 </dev/null || true
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
if [ "$MODE" = --gui ]; then
    bash bench/gui_bench.sh "$@"
    exit
fi
if [ "$MODE" = --record ]; then
    echo "-- under Wine:"
    bash bench/record_wine_bench.sh "$@"
    exit
fi
wine build/win64/bench/tavrix_bench.exe --engine-only --record "$(winepath -w "$WINE_DIR/figures.txt")" "$@" \
    </dev/null
echo "-- the same times beside the other languages, run natively:"
cmake --preset native >/dev/null
cmake --build build/native -j2 --target tavrix_bench >/dev/null
build/native/bench/tavrix_bench --engine-figures "$WINE_DIR/figures.txt" "$@"
