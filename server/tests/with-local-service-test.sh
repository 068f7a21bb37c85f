#!/usr/bin/env bash
# with-local-service starts a service for the command when the port is free and stops it afterwards, hands
# the command's exit status through, and leaves a port that another service holds alone. Given the game
# server too, it is started with the service, set as the service's game server, and stopped before it.
set -uo pipefail
script="$1"
service="$2"
gameserver="${3:-}"
scratch=$(mktemp -d)
other=""
cleanup() {
  [ -n "$other" ] && kill "$other" 2>/dev/null && wait "$other" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# One GET over bash's own TCP; prints the body's last line.
get() {
  exec 3<>"/dev/tcp/127.0.0.1/$1" || return 1
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$2" >&3
  tail -n 1 <&3
  exec 3>&-
}
# One form POST; prints the body's last line.
post() {
  exec 3<>"/dev/tcp/127.0.0.1/$1" || return 1
  printf 'POST %s HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n' "$2" >&3
  printf 'Content-Length: %d\r\n\r\n%s' "${#3}" "$3" >&3
  tail -n 1 <&3
  exec 3>&-
}
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
export -f get post answers

mkdir -p "$scratch/build/server"
ln -s "$service" "$scratch/build/server/corvane-service"
echo pack >"$scratch/build/QelTest.dll"
export XDG_DATA_HOME="$scratch/data"

# A free port: the one a service given port 0 took, once it has stopped.
"$service" --port 0 --db "sqlite:$scratch/probe.db" >"$scratch/probe.log" 2>&1 &
probe=$!
for _ in $(seq 100); do grep -q "^listening on" "$scratch/probe.log" && break; sleep 0.1; done
port=$(sed -n 's/^listening on //p' "$scratch/probe.log")
kill "$probe"
wait "$probe"
[ -n "$port" ] || fail "no free port"
export CORVANE_SERVICE_PORT="$port"

# Nothing on the port: the command finds the service with the built packs as downloads.
body=$("$script" "$scratch/build" bash -c "get $port /downloads/progr/cards/QelTest.dll")
[ "$body" = pack ] || fail "the command did not reach the service's downloads: '$body'"
[ -f "$scratch/data/corvane/service.db" ] || fail "no database in the data folder"
answers "$port" && fail "the service still answers after the command"

"$script" "$scratch/build" bash -c 'exit 7'
[ $? -eq 7 ] || fail "the command's exit status was not handed through"

# Another service holds the port: the command runs against it, and it keeps running.
"$service" --port "$port" --db "sqlite:$scratch/other.db" >"$scratch/other.log" 2>&1 &
other=$!
for _ in $(seq 100); do grep -q "^listening on" "$scratch/other.log" && break; sleep 0.1; done
body=$("$script" "$scratch/build" bash -c "get $port /get_ip.php")
[ "$body" = 127.0.0.1 ] || fail "the command did not reach the other service: '$body'"
kill -0 "$other" || fail "the other service was stopped"
kill "$other"
wait "$other"
other=""

if [ -n "$gameserver" ]; then
  mkdir -p "$scratch/build/server/gameserver"
  ln -s "$gameserver" "$scratch/build/server/gameserver/corvane-gameserver"
  # Ten ports in a row that nothing answers on.
  for base in $(shuf -i 20000-30000 -n 30); do
    taken=""
    for ((p = base; p < base + 10; p++)); do answers "$p" && taken=1 && break; done
    [ -z "$taken" ] && break
  done
  export CORVANE_GAMESERVER_PORT="$base"
  # The game server runs with the service, on its ten ports, and tells the service it is on.
  body=$("$script" "$scratch/build" bash -c "
    for _ in \$(seq 50); do
      reply=\$(post $port /qel/tour.php 'serverinforead=0&gid=81')
      [ \"\$reply\" = '\$Y 127.0.0.1 $base Local_hall*' ] && answers $((base + 9)) && { echo on; exit; }
      sleep 0.1
    done
    echo \"\$reply\"")
  [ "$body" = on ] || fail "the game server was not on for the command: '$body'"
  answers "$base" && fail "the game server still answers after the command"
  [ -s "$scratch/data/corvane/gameserver.key" ] || fail "no game server key in the data folder"
  [ "$(stat -c %a "$scratch/data/corvane/gameserver.key")" = 600 ] || fail "the game server key is readable by others"
  # It said it was off before the service stopped.
  "$service" --port "$port" --db "sqlite:$scratch/data/corvane/service.db" >"$scratch/again.log" 2>&1 &
  again=$!
  for _ in $(seq 100); do grep -q "^listening on" "$scratch/again.log" && break; sleep 0.1; done
  state=$(post "$port" /qel/tour.php 'serverinforead=0&gid=81')
  kill "$again"
  wait "$again"
  [ "$state" = "\$N 127.0.0.1 $base Local_hall*" ] || fail "the server record after the game server stopped: '$state'"
fi

# A service that cannot start (no place for its database): the command runs all the same.
XDG_DATA_HOME=/proc/no-such-place "$script" "$scratch/build" true 2>"$scratch/err.log"
[ $? -eq 0 ] || fail "the command failed with the service"
grep -q "did not start" "$scratch/err.log" || fail "no word that the service did not start"
echo "with-local-service: all cases passed"
