#!/usr/bin/env bash
# Builds the libFuzzer targets with address and undefined-behaviour checks and runs each one for a while over
# its seed corpus. Usage: tools/fuzz.sh [SECONDS per target, default 300] [TARGET...]
# A finding is written to build/fuzz/findings/<target>/ and makes the run fail.
set -u
cd "$(dirname "$0")/.."
ROOT=$PWD
SECONDS_EACH=${1:-300}
shift $(( $# > 0 ? 1 : 0 ))
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target fuzz/all >/dev/null || { echo "fuzz build failed"; exit 1; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$ROOT"/build/fuzz/fuzz/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi
failed=0
for target in "${targets[@]}"; do
    # New inputs are many small files: in memory where the machine has a memory file system.
    work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
    findings=$ROOT/build/fuzz/findings/$target
    mkdir -p "$findings"
    if "$ROOT/build/fuzz/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" "$work" "$ROOT/fuzz/corpus/$target" >"$findings/log" 2>&1; then
        echo "fuzz_$target: no finding in ${SECONDS_EACH}s ($(grep -o 'Done [0-9]* runs' "$findings/log"))"
    else
        echo "fuzz_$target: FINDING, see $findings"
        grep -E 'ERROR|SUMMARY' "$findings/log" | head -n 5
        failed=$((failed + 1))
    fi
    rm -rf "$work"
done
[ "$failed" -eq 0 ]
