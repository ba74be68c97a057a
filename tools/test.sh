#!/usr/bin/env bash
# Builds Tavrix for Linux and for Windows, runs every test program (the Windows ones under Wine on a private
# headless X display), and ends with one line "N passed, M failed". Installs what it needs on Debian 12.
set -u
cd "$(dirname "$0")/.."
ROOT=$PWD
RESULTS=$ROOT/build/test-results
TEST_TIMEOUT=${TAVRIX_TEST_TIMEOUT:-900}

PACKAGES=(cmake ninja-build g++ googletest libgtest-dev libcurl4-openssl-dev mingw-w64 g++-mingw-w64-x86-64
          wine wine64 xvfb xauth xdotool imagemagick clang libclang-rt-14-dev)
PACKAGES+=(fp-utils)  # chmcmd compiles help.chm

say() { printf '== %s\n' "$*" >&2; }

install_missing() {
    local missing=()
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
            >/dev/null
}

build() {
    local preset=$1
    say "building $preset"
    cmake --preset "$preset" >"$RESULTS/configure-$preset.log" 2>&1 || { cat "$RESULTS/configure-$preset.log"; return 1; }
    cmake --build --preset "$preset" 2>&1 | tail -n 40 >"$RESULTS/build-$preset.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || { cat "$RESULTS/build-$preset.log"; return 1; }
}

PASSED=0
FAILED=0

# Reads a GoogleTest log and adds its counts; a program that ended without its summary counts as one failure.
count_log() {
    local log=$1 status=$2 name=$3
    local passed failed
    passed=$(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' | tail -n 1)
    failed=$(tr -d '\r' <"$log" | sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below.*/\1/p' | tail -n 1)
    passed=${passed:-0}
    failed=${failed:-0}
    if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
        failed=1
        printf '%s ended with status %s before its summary:\n' "$name" "$status"
        tr -d '\r' <"$log" | tail -n 30
    elif [ "$failed" -ne 0 ]; then
        tr -d '\r' <"$log" | grep -E '^\[  FAILED  \]|Failure|error:' | head -n 60
    fi
    printf '%-40s %5d passed %5d failed\n' "$name" "$passed" "$failed"
    PASSED=$((PASSED + passed))
    FAILED=$((FAILED + failed))
}

# run_native_tests BUILD-DIR LABEL: every test program of a Linux build.
run_native_tests() {
    local dir=$1 label=$2 exe name status log
    while IFS= read -r exe; do
        name=$label/$(basename "$exe")
        log=$RESULTS/$(basename "$exe").$label.log
        (cd "$(dirname "$exe")" && timeout "$TEST_TIMEOUT" "$exe" --gtest_color=no) >"$log" 2>&1
        status=$?
        count_log "$log" "$status" "$name"
    done < <(find "$ROOT/build/$dir" -type f -name '*_tests' -perm -u+x | sort)
}

# Each fuzz target runs briefly over its seed corpus; a finding counts as a failure.
run_fuzz_smoke() {
    local line
    while IFS= read -r line; do
        printf '%s\n' "$line"
        case "$line" in
            fuzz_*": no finding"*) PASSED=$((PASSED + 1)) ;;
            fuzz_*) FAILED=$((FAILED + 1)) ;;
            "fuzz build failed") FAILED=$((FAILED + 1)) ;;
        esac
    done < <(bash "$ROOT/tools/fuzz.sh" "${TAVRIX_FUZZ_SECONDS:-10}" 2>&1)
}

# No include runs from a lower layer to a higher one; counts as one entry.
check_layers() {
    if bash "$ROOT/tools/check_layers.sh"; then
        PASSED=$((PASSED + 1))
    else
        FAILED=$((FAILED + 1))
    fi
}

XVFB_PID=""
WINE_DIR=""
stop_wine() {
    [ -n "$WINE_DIR" ] && WINEPREFIX=$WINE_DIR/prefix wineserver -k >/dev/null 2>&1
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" >/dev/null 2>&1
    [ -n "$WINE_DIR" ] && rm -rf "$WINE_DIR"
    XVFB_PID=""
    WINE_DIR=""
}

start_wine() {
    WINE_DIR=$(mktemp -d /tmp/tavrix-wine.XXXXXX)
    # Xvfb picks a free display itself and writes its number once it accepts clients. The screen is a common
    # desktop's, on which the main window fits whole at 200 % scaling.
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$WINE_DIR/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    local waited=0
    while [ ! -s "$WINE_DIR/display" ] && [ $waited -lt 300 ]; do sleep 0.1; waited=$((waited + 1)); done
    [ -s "$WINE_DIR/display" ] || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=:$(head -n 1 "$WINE_DIR/display")
    export WINEPREFIX=$WINE_DIR/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    say "starting a Wine prefix on display $DISPLAY"
    # One start of the prefix per run; the warm-up's output goes nowhere so no service holds a pipe of ours.
    wineboot -i >/dev/null 2>&1 </dev/null
    wineserver -p >/dev/null 2>&1 </dev/null
    wine cmd /c exit >/dev/null 2>&1 </dev/null
    # The scheduled-job tests need Wine's task scheduler service.
    bash "$ROOT/tools/start_wine_scheduler.sh"
}

run_wine_tests() {
    local exe name status
    while IFS= read -r exe; do
        name=wine/$(basename "$exe")
        (cd "$(dirname "$exe")" && timeout "$TEST_TIMEOUT" wine "$exe" --gtest_color=no </dev/null) \
            >"$RESULTS/$(basename "$exe").wine.log" 2>&1
        status=$?
        count_log "$RESULTS/$(basename "$exe").wine.log" "$status" "$name"
    done < <(find "$ROOT/build/win64" -type f -name '*_tests.exe' | sort)
}

# The GUI tests of tavrix.exe (one script per area), in this Wine session: their cases count like test
# programs' tests.
run_gui_tests() {
    local script name log passed failed
    for script in "$ROOT"/tests/gui/*_gui_tests.sh; do
        [ -f "$script" ] || continue
        name=$(basename "$script" .sh)
        log=$RESULTS/$name.wine.log
        timeout "$TEST_TIMEOUT" bash "$script" >"$log" 2>&1
        grep '^FAIL' "$log"
        passed=$(sed -n 's/^gui: \([0-9]*\) passed, \([0-9]*\) failed$/\1/p' "$log")
        failed=$(sed -n 's/^gui: \([0-9]*\) passed, \([0-9]*\) failed$/\2/p' "$log")
        [ -n "$passed" ] || { passed=0; failed=1; echo "$name ended before its summary"; tail -n 20 "$log"; }
        printf '%-40s %5d passed %5d failed\n' "wine/$name" "$passed" "$failed"
        PASSED=$((PASSED + passed))
        FAILED=$((FAILED + failed))
    done
}

main() {
    install_missing || { echo "could not install the packages the build needs"; echo "0 passed, 1 failed"; return 1; }
    [ "${1:-}" = "--install-only" ] && return 0
    mkdir -p "$RESULTS"
    check_layers
    local broken=0
    build native || broken=$((broken + 1))
    build native-asan || broken=$((broken + 1))
    build win64 || broken=$((broken + 1))
    FAILED=$((FAILED + broken))
    run_native_tests native native
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_native_tests native-asan asan
    run_fuzz_smoke
    if [ -d "$ROOT/build/win64" ]; then
        trap stop_wine EXIT
        if start_wine; then
            run_wine_tests
            run_gui_tests
        else
            FAILED=$((FAILED + 1))
        fi
        stop_wine
    fi
    echo "$PASSED passed, $FAILED failed"
    [ "$FAILED" -eq 0 ] && [ "$PASSED" -gt 0 ]
}

main "$@"
