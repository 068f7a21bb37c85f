#!/usr/bin/env bash
# Whole LAN games of corvane-seat processes on the loopback: every seat must print the same result
# line; a client killed in the middle of a deal leaves the other two "interrupted".
# Usage: seat-games.sh <corvane-seat>
set -uo pipefail

seat=$1
work=$(mktemp -d)
pids=()
cleanup()
{
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/process-checks.sh
source "$(dirname "$0")/../support/process-checks.sh"

# Starts a host with the given options; sets $port from its "listening:" line.
start_host()
{
    local out=$1
    shift
    "$seat" --host --port 0 --name Alice "$@" >"$out" 2>&1 &
    pids+=($!)
    host_pid=$!
    wait_line "$out" '^listening: ' 10 || { fail "the host did not listen"; return 1; }
    port=$(sed -n 's/^listening: //p' "$out" | head -n 1)
}

start_client()
{
    local out=$1 name=$2
    shift 2
    "$seat" --join 127.0.0.1 --port "$port" --name "$name" "$@" >"$out" 2>&1 &
    pids+=($!)
    client_pid=$!
}

# The last line of each file, which must be the same result line.
same_result()
{
    local what=$1 first last
    shift
    first=$(tail -n 1 "$1")
    [[ "$first" == result:* ]] || { fail "$what: $1 ended with '$first'"; return; }
    for f in "$@"; do
        last=$(tail -n 1 "$f")
        [ "$last" = "$first" ] || fail "$what: $f ended with '$last', not '$first'"
    done
    echo "$what: $first"
}

for s in 1 2 3; do
    d=$work/three-$s
    mkdir -p "$d"
    start_host "$d/host" --players 3 --seed "$s" || continue
    h=$host_pid
    start_client "$d/bob" Bob
    b=$client_pid
    wait_line "$d/host" '^joined: seat 2' 10 || fail "seed $s: Bob did not join"
    start_client "$d/cid" Cid
    c=$client_pid
    for pid in $h $b $c; do
        wait "$pid" || fail "seed $s: a seat exited with $?"
    done
    same_result "three seats, seed $s" "$d/host" "$d/bob" "$d/cid"
    grep -q 'seats=Alice,Bob,Cid$' "$d/host" || fail "seed $s: names in seat order"
done

d=$work/two
mkdir -p "$d"
if start_host "$d/host" --players 2 --seed 4; then
    h=$host_pid
    start_client "$d/bob" Bob
    b=$client_pid
    wait "$h" || fail "two seats: the host exited with $?"
    wait "$b" || fail "two seats: the client exited with $?"
    same_result "host and one client" "$d/host" "$d/bob"
    grep -q 'seats=Alice,Bob,PC$' "$d/host" || fail "two seats: seat 3 is the computer player"
fi

# Slowed down so that the game is still in its first deals when the client is killed.
d=$work/killed
mkdir -p "$d"
if start_host "$d/host" --players 3 --seed 5 --step-delay 20; then
    h=$host_pid
    start_client "$d/bob" Bob --step-delay 20
    b=$client_pid
    wait_line "$d/host" '^joined: seat 2' 10
    start_client "$d/cid" Cid --step-delay 20
    c=$client_pid
    wait_line "$d/cid" '^deal ' 10 || fail "killed: no deal reached Cid"
    wait_line "$d/cid" '^apply hhods' 10 || fail "killed: no card reached Cid"
    kill -KILL "$c"
    wait "$c" 2>/dev/null
    wait "$h" || fail "killed: the host exited with $?"
    wait "$b" || fail "killed: Bob exited with $?"
    for f in host bob; do
        [ "$(tail -n 1 "$d/$f")" = interrupted ] || fail "killed: $f ended with '$(tail -n 1 "$d/$f")'"
    done
    [ "$(grep -c '^interrupted' "$d/bob")" = 1 ] || fail "killed: Bob reported more than once"
    echo "killed client: the others printed interrupted"
fi

"$seat" --host --port 0 --name A --players 4 >/dev/null 2>&1 && fail "bad options were accepted"

[ "$failures" -eq 0 ] || exit 1
echo "seat games: all passed"
