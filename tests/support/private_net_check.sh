#!/bin/sh
# scripts/private-net (given as $1) in a network namespace that has an
# interface besides lo (made by beside_a_tap.sh, which exits 77 where it
# cannot): neither a stray KR40T_PRIVATE_NET nor a forged --unshared mark
# makes it touch that namespace's routes; it runs the command in a namespace
# of its own with lo alone.
set -eu
exec sh "$(dirname "$0")/beside_a_tap.sh" sh -eu -c '
    private_net=$1
    fail() { echo "FAIL: $*" >&2; exit 1; }

    if "$private_net" --unshared true 2>/dev/null; then
        fail "ran the command beside kr40t-probe under a forged --unshared"
    fi
    inside=$(KR40T_PRIVATE_NET=inside "$private_net" sh -c "ip -o link show | cut -d: -f2 | tr -d \" \"; ip route show 224.0.0.0/4")
    [ "$inside" = "lo
224.0.0.0/4 dev lo scope link " ] || fail "the command did not run with lo alone and multicast on lo: $inside"
    [ -z "$(ip route show 224.0.0.0/4)" ] || fail "a route was added beside kr40t-probe"
    echo "PASS"
' sh "$1"
