#!/usr/bin/env bash
# Recording under Wine (run by tools/bench.sh --record inside its Wine session): record_bench.exe's own figures
# (the recorder, and the hook library's cost per key event beside delivery without it), then real input from
# outside: the time from an xdotool key press to the hook library's message in a window of ours (the median
# over single presses, each stamped on the wall clock just before xdotool starts and just after it returns),
# and a burst of 2 000 key events from one xdotool, checked complete and in order.
#
# Usage: bash bench/record_wine_bench.sh [EVENTS] [PRESSES]   (EVENTS for record_bench.exe; 60 presses)
set -u
cd "$(dirname "$0")/.."
EXE=build/win64/bench/record_bench.exe
EVENTS=${1:-20000}
PRESSES=${2:-60}
BURST_KEYS=1000
TITLE='Tavrix record watch, hooked'
source tools/wait_until.sh

wine "$EXE" "$EVENTS" </dev/null | tr -d '\r'

WORK=$(mktemp -d /tmp/tavrix-record-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
(exec wine "$EXE" --watch "$(winepath -w "$WORK/arrivals.txt")" </dev/null >"$WORK/watch.log" 2>&1) &
WATCH=$!
hooked() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
shown() { [ -n "$(hooked)" ]; }
wait_until 60 shown || { echo "record: the watching window never showed"; exit 1; }
XID=$(hooked)
xdotool windowfocus "$XID"
wait_until 10 focused "$XID" || { echo "record: the watching window does not take the focus"; exit 1; }

letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
for ((i = 0; i < PRESSES; i++)); do
    before=$(date +%s%N)
    xdotool key --delay 0 "${letters[i % 26]}"
    after=$(date +%s%N)
    echo "$before $after" >>"$WORK/stamps.txt"
done
burst=()
for ((i = 0; i < BURST_KEYS; i++)); do burst+=("${letters[i % 26]}"); done
xdotool key --delay 0 "${burst[@]}"
xdotool key Escape
wait_until 120 test -s "$WORK/arrivals.txt" || { echo "record: the watching window wrote nothing"; exit 1; }
wait "$WATCH"

# Arrivals: "down|up VK NS". Single presses first, then the burst, then Esc.
awk -v presses="$PRESSES" -v burst="$BURST_KEYS" '
    BEGIN { n = 0 }
    FNR == NR { before[FNR - 1] = $1; after[FNR - 1] = $2; next }
    { kind[n] = $1; vk[n] = $2; at[n] = $3; n++ }
    function median(a, count,    i, j, t) {
        for (i = 1; i < count; i++) for (j = i; j > 0 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return count % 2 ? a[int(count / 2)] : (a[count / 2 - 1] + a[count / 2]) / 2
    }
    END {
        bad = 0
        for (i = 0; i < 2 * (presses + burst); i++) {
            want = 65 + int((i < 2 * presses ? i : i - 2 * presses) / 2) % 26
            if (vk[i] != want || kind[i] != (i % 2 ? "up" : "down")) {
                if (!bad) first = sprintf(" (the first: event %d is %s %d, not %s %d)", i, kind[i], vk[i], i % 2 ? "up" : "down", want)
                bad++
            }
        }
        for (i = 0; i < presses; i++) { fromStart[i] = (at[2 * i] - before[i]) / 1e6; fromReturn[i] = (at[2 * i] - after[i]) / 1e6 }
        printf "record: xdotool key press to hook message, median over %d presses: %.2f ms from the call (xdotool'"'"'s own start included), %+.2f ms from its return (below zero: before xdotool had returned)\n",
            presses, median(fromStart, presses), median(fromReturn, presses)
        printf "record: %d events arrived for %d sent (%d presses, a burst of %d, Esc); %s\n",
            n, 2 * (presses + burst + 1), presses, 2 * burst, bad ? bad " out of place" first : "none lost or out of place"
    }' "$WORK/stamps.txt" "$WORK/arrivals.txt"
