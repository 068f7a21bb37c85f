#!/usr/bin/env bash
# Whole online games of corvane-seat --online processes through a real corvane-gameserver and the
# tournament service on the loopback: every seat prints the same result and the service holds it; a seat
# killed mid-game leaves the others "interrupted the game!"; a seat that stops answering loses on time;
# a frame that is no legal decision is refused and its sender cut off.
# Usage: online-seat-games.sh <corvane-seat> <corvane-gameserver> <corvane-service> <corvane-probe>
set -uo pipefail

seat=$1 gameserver=$2 service=$3 probe=$4
work=$(mktemp -d)
pids=()
cleanup()
{
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    if [ -n "${KEEP_WORK:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
# shellcheck source=../support/process-checks.sh
source "$(dirname "$0")/../support/process-checks.sh"

db="sqlite:$work/service.db"
key=key-of-the-test-game-server-0123
# The operator names the game's server, with its key, at the ports it is about to listen on.
set_tour_server()
{
    printf '%s\n' "$key" | "$service" admin --db "$db" tour-server 81 Y 127.0.0.1 "$1" Test_hall >/dev/null ||
        { echo "FAIL: the tour-server command"; return 1; }
}
set_tour_server 25700 || exit 1
"$service" --port 0 --write-rate 0 --db "$db" >"$work/service.log" 2>&1 &
pids+=($!)
wait_line "$work/service.log" '^listening on ' 10 || { echo "FAIL: the service did not start"; exit 1; }
svc=http://127.0.0.1:$(sed -n 's/^listening on //p' "$work/service.log" | head -n 1)

for nick in ann bob cid dan eve fay gus hal ivy jon kim; do
    answer=$(echo "service $svc register nick=$nick pw=secret1 city=Oslo country1=Europe country2=1-001 sex=F email=$nick@mail.ru dater=13.12.2026 R01=xxx R02=xxx R03=xxx R04=0 R05=0 R06=0" | "$probe")
    [[ "$answer" == ok* ]] || fail "register $nick: $answer"
done

export CORVANE_GAMESERVER_KEY=$key
before_gameserver=set_tour_server
start_gameserver 10 --service "$svc" --seed 7 --turn-seconds 3 --clock-grace 1 --away-seconds 1 || exit 1

# Starts the seat of $2 at place $3 of table $1, printing into $work/<nick>; more options after.
start_seat()
{
    local table=$1 nick=$2 place=$3
    shift 3
    "$seat" --online 127.0.0.1 --port $((base + table - 1)) --seat "$place" --name "$nick" --service "$svc" --pw secret1 \
        --timeout 60 "$@" >"$work/$nick" 2>&1 &
    pids+=($!)
    seat_pid=$!
}

tour_games()
{
    echo "service $svc tour-rating readrating=0 nick=$1" | "$probe" | sed -n 's/.* 3=\([0-9]*\) .*/\1/p'
}

# Three seats, one whole game; the nicks in seat order and the server's saved records.
start_seat 1 ann 1; a=$seat_pid
start_seat 1 bob 2; b=$seat_pid
start_seat 1 cid 3; c=$seat_pid
for pid in $a $b $c; do wait "$pid" || fail "whole game: a seat exited with $?"; done
first=$(tail -n 1 "$work/ann")
[[ "$first" == result:*seats=ann,bob,cid ]] || fail "whole game: ann ended with '$first'"
for nick in bob cid; do
    [ "$(tail -n 1 "$work/$nick")" = "$first" ] || fail "whole game: $nick ended with '$(tail -n 1 "$work/$nick")'"
done
echo "whole game: $first"
for nick in ann bob cid; do
    for ((i = 0; i < 50; i++)); do [ "$(tour_games $nick)" = 1 ] && break; sleep 0.1; done
    [ "$(tour_games $nick)" = 1 ] || fail "whole game: the service holds $(tour_games $nick) games for $nick"
done

# A seat killed in the middle of a deal: the two others are told who left.
start_seat 2 dan 1 --step-delay 30; d=$seat_pid
start_seat 2 eve 2 --step-delay 30; e=$seat_pid
start_seat 2 fay 3 --step-delay 30; f=$seat_pid
wait_line "$work/fay" '^apply hhods' 20 || fail "killed: no card reached fay"
kill -KILL "$f"
wait "$f" 2>/dev/null
for pid in $d $e; do wait "$pid" || fail "killed: a seat exited with $?"; done
for nick in dan eve; do
    grep -q '^notice: Player fay interrupted the game!$' "$work/$nick" || fail "killed: $nick was not told fay left"
    [ "$(tail -n 1 "$work/$nick")" = interrupted ] || fail "killed: $nick ended with '$(tail -n 1 "$work/$nick")'"
done
echo "killed seat: the others printed that fay interrupted the game"

# A seat that stops answering: its clock runs out at the server, and the others see whose time is up.
start_seat 3 gus 1 --step-delay 30; g=$seat_pid
start_seat 3 hal 2 --step-delay 30; h=$seat_pid
start_seat 3 ivy 3 --step-delay 30; i=$seat_pid
wait_line "$work/ivy" '^deal ' 20 || fail "stopped: no deal reached ivy"
kill -STOP "$i"
for pid in $g $h; do wait "$pid" || fail "stopped: a seat exited with $?"; done
kill -CONT "$i"
kill "$i" 2>/dev/null
wait "$i" 2>/dev/null
for nick in gus hal; do
    grep -q '^notice: Player ivy time is up!$' "$work/$nick" || fail "stopped: $nick was not told ivy's time is up"
done
echo "stopped seat: the others printed that ivy's time is up"

# A frame that is no legal decision: the server answers "refused" and hangs up on its sender; the others
# are told that seat left.
start_seat 4 jon 1; j=$seat_pid
start_seat 4 kim 2; k=$seat_pid
exec 3<>/dev/tcp/127.0.0.1/$((base + 3)) || fail "illegal: cannot connect"
printf 'connect3###########3' >&3
wait_line "$work/jon" '^deal ' 20 || fail "illegal: no deal"
printf 'hhods9#############3' >&3
reply=$(timeout 10 cat <&3 | tr -d '\0')
exec 3<&-
[[ "$reply" == *refused############3* ]] || fail "illegal: the server answered '${reply: -40}'"
for pid in $j $k; do wait "$pid" || fail "illegal: a seat exited with $?"; done
for nick in jon kim; do
    [ "$(tail -n 1 "$work/$nick")" = interrupted ] || fail "illegal: $nick ended with '$(tail -n 1 "$work/$nick")'"
done
echo "illegal frame: refused, its sender cut off, the others interrupted"

kill -TERM "$gs"
wait "$gs" || fail "the game server did not stop cleanly"
[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all online seat games passed"
