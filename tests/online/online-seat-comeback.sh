#!/usr/bin/env bash
# Online seats whose own connection breaks mid-game, through a real corvane-gameserver on the loopback: a
# seat that cuts its connection (--drop-after) gets back to its table, picks the game up from the server's
# replay, and all three seats print the same result; when the server itself is gone the seats try for
# their --comeback seconds and then say the connection is lost.
# Usage: online-seat-comeback.sh <corvane-seat> <corvane-gameserver>
set -uo pipefail

seat=$1 gameserver=$2
work=$(mktemp -d)
pids=()
cleanup()
{
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    if [ -n "${KEEP_WORK:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
# shellcheck source=../support/process-checks.sh
source "$(dirname "$0")/../support/process-checks.sh"

start_gameserver 3 --seed 5 --away-seconds 10 || exit 1

# Starts seat $3 as $2 at table $1, printing into $work/<nick>; more options after.
start_seat()
{
    local table=$1 nick=$2 place=$3
    shift 3
    "$seat" --online 127.0.0.1 --port $((base + table - 1)) --seat "$place" --name "$nick" --timeout 90 "$@" \
        >"$work/$nick" 2>&1 &
    pids+=($!)
    seat_pid=$!
}

# Two tables at once: seat 2 breaks off early in the first deal, seat 1 (which confirms and asks for
# deals) later on.
start_seat 1 ann 1; s1=$seat_pid
start_seat 1 bob 2 --drop-after 6; s2=$seat_pid
start_seat 1 cid 3; s3=$seat_pid
start_seat 2 dan 1 --drop-after 40; s4=$seat_pid
start_seat 2 eve 2; s5=$seat_pid
start_seat 2 fay 3; s6=$seat_pid
for pid in $s1 $s2 $s3 $s4 $s5 $s6; do wait "$pid" || fail "comeback: a seat exited with $?"; done
check_table()
{
    local away=$1 seatno=$2 others=("${@:3}") first last nick
    grep -q '^dropping the connection$' "$work/$away" || fail "comeback: $away never dropped its connection"
    grep -q '^reconnecting: ' "$work/$away" || fail "comeback: $away did not try again"
    grep -q "^back: seat $seatno\$" "$work/$away" || fail "comeback: $away did not get back"
    first=$(tail -n 1 "$work/$away")
    [[ "$first" == result:* ]] || fail "comeback: $away ended with '$first'"
    for nick in "${others[@]}"; do
        grep -q "^away: seat $seatno " "$work/$nick" || fail "comeback: $nick was not told $away was away"
        grep -q "^back: seat $seatno\$" "$work/$nick" || fail "comeback: $nick was not told $away came back"
        # Without the service each seat knows only its own nick: the scores must agree.
        last=$(tail -n 1 "$work/$nick")
        [ "${last%% seats=*}" = "${first%% seats=*}" ] || fail "comeback: $nick ended with '$last', $away with '$first'"
    done
    echo "comeback of $away: $first"
}
check_table bob 2 ann cid
check_table dan 1 eve fay

# The server goes away for good: each seat tries for its two seconds and gives up.
start_seat 3 gus 1 --step-delay 200 --comeback 2; g=$seat_pid
start_seat 3 hal 2 --step-delay 200 --comeback 2; h=$seat_pid
start_seat 3 ivy 3 --step-delay 200 --comeback 2; i=$seat_pid
wait_line "$work/ivy" '^deal ' 20 || fail "server gone: no deal reached ivy"
kill -KILL "$gs"
wait "$gs" 2>/dev/null
for pid in $g $h $i; do wait "$pid" || fail "server gone: a seat exited with $?"; done
for nick in gus hal ivy; do
    grep -q '^reconnecting: 1 s$' "$work/$nick" || fail "server gone: $nick did not count down"
    grep -q '^notice: Lost connection with the server!$' "$work/$nick" || fail "server gone: $nick did not give up"
done
echo "server gone: every seat gave up after its comeback time"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all comeback games passed"
