#!/bin/sh
# Starts each given test program in a network namespace that has a tap device
# (down) besides lo. Each must exit at once with one line on standard error
# that names the device and scripts/private-net, and print nothing else: the
# test framework has not started, so no window was built. Exits 77 (skipped)
# where no such namespace can be made.
set -eu
unshare -n true 2>/dev/null || exit 77
exec unshare -n sh -eu -c '
    ip tuntap add kr40t-probe mode tap 2>/dev/null || exit 77
    out=$(mktemp) err=$(mktemp)
    trap "rm -f \"$out\" \"$err\"" EXIT
    failed=0
    for program in "$@"; do
        name=${program##*/}
        status=0
        "$program" >"$out" 2>"$err" || status=$?
        expected="$name: this network namespace has kr40t-probe besides lo; run it through scripts/private-net"
        if [ "$status" -eq 0 ] || [ -s "$out" ] || [ "$(cat "$err")" != "$expected" ]; then
            echo "FAIL: $name exited $status, printed:" >&2
            cat "$out" "$err" >&2
            failed=1
        fi
    done
    [ "$failed" -eq 0 ] || exit 1
    echo "PASS: $# programs refused"
' sh "$@"
