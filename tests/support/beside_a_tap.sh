#!/bin/sh
# Runs the given command in a network namespace of its own that has a tap
# device, kr40t-probe, beside lo. Both are down and nothing holds the tap's
# other end, so nothing run there reaches past this machine. Exits 77
# (skipped), the reason on standard error, where no such namespace can be made.
set -eu
if ! unshare -n true 2>/dev/null; then
    echo "no network namespace can be made here (unshare -n needs root or a user namespace)" >&2
    exit 77
fi
exec unshare -n sh -eu -c '
    if ! ip tuntap add kr40t-probe mode tap 2>/dev/null; then
        echo "no tap device can be made here (ip tuntap needs /dev/net/tun)" >&2
        exit 77
    fi
    exec "$@"
' sh "$@"
