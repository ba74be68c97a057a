#!/usr/bin/env bash
# Builds the console runner and runs the example robots with it, as a robot run would.
set -u
cd "$(dirname "$0")/.."
command -v cmake >/dev/null && command -v g++ >/dev/null && dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null |
    grep -q 'install ok installed' || bash tools/test.sh --install-only
cmake --preset native >/dev/null && cmake --build --preset native --target tavrixc >/dev/null || exit 1
TAVRIXC=build/native/src/app/tavrixc
echo "Robots in examples/:"
"$TAVRIXC" --robots examples list
for robot in examples/*.txt; do
    echo
    echo "$robot as the editor shows it:"
    "$TAVRIXC" describe "$robot"
    echo "Running it:"
    "$TAVRIXC" run "$robot"
    echo "(exit status $?)"
done
