#!/bin/sh
# window_tests_keep_off_network.sh GUARDED... --without-window WINDOWLESS...
#
# Starts the given test programs, all at once, in a network namespace that has
# a tap device besides lo (made by beside_a_tap.sh, which exits 77 where it
# cannot).
# - A guarded program must exit at once with one line on standard error that
#   names the device and scripts/private-net, and print nothing else: the test
#   framework has not started, so no window was built.
# - A program listed as building no window must not refuse, and must build
#   none: asked for its test functions (-functions), it starts its application
#   and makes its test object, runs no test and exits 0. One that starts a GUI
#   application stops instead, with a line that names it.
# A program still running after a few seconds is stopped and named, so a broken
# guard fails this check by name rather than by the whole suite's timeout
# (and Qt Test, stopped, does not start a debugger for a stack trace).
set -eu
exec sh "$(dirname "$0")/beside_a_tap.sh" sh -eu -c '
    limit=5
    results=$(mktemp -d)
    trap "rm -rf \"$results\"" EXIT
    kind=guarded
    for program in "$@"; do
        if [ "$program" = --without-window ]; then
            kind=windowless
            continue
        fi
        name=${program##*/}
        echo "$kind" >"$results/$name.kind"
        arguments=
        [ "$kind" = guarded ] || arguments=-functions
        (
            status=0
            QTEST_DISABLE_STACK_DUMP=1 timeout -k 1 "$limit" "$program" $arguments \
                >"$results/$name.out" 2>"$results/$name.err" || status=$?
            echo "$status" >"$results/$name.status"
        ) &
    done
    wait
    refused=0
    windowless=0
    failed_guarded=
    failed_windowless=
    for program in "$@"; do
        [ "$program" != --without-window ] || continue
        name=${program##*/}
        status=$(cat "$results/$name.status")
        kind=$(cat "$results/$name.kind")
        expected="$name: this network namespace has kr40t-probe besides lo; run it through scripts/private-net"
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            how="still running after $limit s"
        elif [ "$kind" = guarded ]; then
            if [ "$status" -ne 0 ] && [ ! -s "$results/$name.out" ] && [ "$(cat "$results/$name.err")" = "$expected" ]; then
                refused=$((refused + 1))
                continue
            fi
            how="exited $status"
        elif [ "$status" -eq 0 ]; then
            windowless=$((windowless + 1))
            continue
        else
            how="exited $status"
        fi
        if [ "$kind" = guarded ]; then
            echo "FAIL: $name did not refuse ($how); it printed first:" >&2
            failed_guarded="$failed_guarded $name"
        else
            echo "FAIL: $name is listed as building no window, yet it did not start beside the tap device ($how); it printed first:" >&2
            failed_windowless="$failed_windowless $name"
        fi
        cat "$results/$name.out" "$results/$name.err" | head -n 5 >&2
    done
    [ -z "$failed_guarded" ] || echo "FAIL: these programs did not refuse:$failed_guarded" >&2
    [ -z "$failed_windowless" ] || echo "FAIL: these programs listed as building no window failed:$failed_windowless" >&2
    [ -z "$failed_guarded$failed_windowless" ] || exit 1
    echo "PASS: $refused programs refused; $windowless programs listed as building no window started and built none"
' sh "$@"
