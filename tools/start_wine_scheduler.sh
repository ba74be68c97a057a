#!/usr/bin/env bash
# Starts the task scheduler service of the current Wine prefix, which the job tests use. Wine starts it only on
# demand and turns a start down while the prefix's other services are still coming up, so it is asked again
# until it runs (at most about 30 s). Status 0 once it runs.
for _ in $(seq 30); do
    wine net start Schedule >/dev/null 2>&1 </dev/null
    wine sc query Schedule 2>/dev/null </dev/null | grep -q RUNNING && exit 0
    sleep 1
done
echo "the Wine task scheduler service did not start"
exit 1
