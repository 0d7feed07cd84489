#!/bin/sh
# Starts the given test programs, all at once, in a network namespace that has
# a tap device besides lo (made by beside_a_tap.sh, which exits 77 where it
# cannot). Each must exit at once with one line on standard error that names
# the device and scripts/private-net, and print nothing else: the test
# framework has not started, so no window was built. A program still running
# after a few seconds did not refuse: it is stopped and named, so a broken
# guard fails this check by name rather than by the whole suite's timeout
# (and Qt Test, stopped, does not start a debugger for a stack trace).
set -eu
exec sh "$(dirname "$0")/beside_a_tap.sh" sh -eu -c '
    limit=5
    results=$(mktemp -d)
    trap "rm -rf \"$results\"" EXIT
    for program in "$@"; do
        name=${program##*/}
        (
            status=0
            QTEST_DISABLE_STACK_DUMP=1 timeout -k 1 "$limit" "$program" >"$results/$name.out" 2>"$results/$name.err" || status=$?
            echo "$status" >"$results/$name.status"
        ) &
    done
    wait
    failed=
    for program in "$@"; do
        name=${program##*/}
        status=$(cat "$results/$name.status")
        expected="$name: this network namespace has kr40t-probe besides lo; run it through scripts/private-net"
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            how="still running after $limit s"
        elif [ "$status" -eq 0 ] || [ -s "$results/$name.out" ] || [ "$(cat "$results/$name.err")" != "$expected" ]; then
            how="exited $status"
        else
            continue
        fi
        echo "FAIL: $name did not refuse ($how); it printed first:" >&2
        cat "$results/$name.out" "$results/$name.err" | head -n 5 >&2
        failed="$failed $name"
    done
    [ -z "$failed" ] || { echo "FAIL: these programs did not refuse:$failed" >&2; exit 1; }
    echo "PASS: $# programs refused"
' sh "$@"
