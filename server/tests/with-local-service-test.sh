#!/usr/bin/env bash
# with-local-service starts a service for the command when the port is free and stops it afterwards, hands
# the command's exit status through, and leaves a port that another service holds alone.
set -uo pipefail
script="$1"
service="$2"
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
export -f get
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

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

# A service that cannot start (no place for its database): the command runs all the same.
XDG_DATA_HOME=/proc/no-such-place "$script" "$scratch/build" true 2>"$scratch/err.log"
[ $? -eq 0 ] || fail "the command failed with the service"
grep -q "did not start" "$scratch/err.log" || fail "no word that the service did not start"
echo "with-local-service: all cases passed"
