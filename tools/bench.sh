#!/usr/bin/env bash
# Builds the benchmark program natively and runs it; arguments go to it (--quick, --engine-only, workload names).
set -eu
cd "$(dirname "$0")/.."
cmake --preset native >/dev/null
cmake --build build/native -j2 --target tavrix_bench >/dev/null
exec build/native/bench/tavrix_bench "$@"
