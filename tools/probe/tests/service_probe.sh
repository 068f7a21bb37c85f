#!/usr/bin/env bash
# The probe's service command against the real service on a free loopback port over SQLite in a scratch
# folder: every answer line is compared with the one expected.
set -u
probe=$1
service=$2
folder=$(mktemp -d)
"$service" --port 0 --write-rate 0 --db "sqlite:$folder/service.db" >"$folder/out" 2>&1 &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null; wait "$service_pid" 2>/dev/null; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
    grep -q "listening on" "$folder/out" && break
    sleep 0.1
done
port=$(awk '/listening on/ {print $3}' "$folder/out")
[[ -n $port ]] || { echo "the service did not start"; cat "$folder/out"; exit 1; }
base=http://127.0.0.1:$port
account="nick=ann pw=secret1 city=Reno country1=Europe country2=1-001 sex=F email=ann@nowhere.org dater=13.12.2026 R01=a R02=b R03=c R04=0 R05=0 R06=0"

commands=(
    "service $base register $account"
    "service $base register $account"
    "service $base login nick=ann pw=secret1"
    "service $base login nick=ann pw=wrong99"
    "service $base points-read nick=ann"
    "service $base counter"
    "service $base profile-save nick=ann pw=secret1 namei=Ann skype=ann.s"
    "service $base profile-read nick=ann"
    "service $base world-write gid=5 nick=ann city=Reno country=1-001 score=120 R7=F R8=5.7f R9=# R10=#"
    "service $base world-read gid=5"
    "service $base world-place rgid=5"
    "service $base stat-counts gid=5 stat1=1 stat2=1"
    "service $base stat-read gid=5"
    "service $base game-read nick=ann pw=secret1"
)
expected=(
    "ok"
    "taken"
    "ok 1=Reno 2=Europe 3=1-001 4=F 5=ann@nowhere.org 6=13.12.2026 7=a 8=b 9=c 10=0 11=0 12=0"
    "refused"
    "ok value=0"
    "ok value=1"
    "ok"
    "ok 1=Ann 2=# 3=# 4=# 5=# 6=# 7=ann.s 8=# 9=# 10=# 11=# 12=# 13=# 14=#"
    "ok value=1"
    "ok 1=1 2=5 3=120 4=ann 5=1-001 6=Reno 7=F 8=5.7f 9=# 10=#"
    "ok value=1"
    "ok"
    "ok 1=1 2=1 3=0 4=# 5=0 6=0 7=0 8=0 9=0 10=0 11=0 12=0 13=0 14=0 15=0 16=0 17=0 18=#"
    "ok 1=0 2=0 3=0 4=0 5=0 6=0 7=0 8=#"
)
mapfile -t answers < <(printf '%s\n' "${commands[@]}" | timeout 60 "$probe")
failures=0
for i in "${!commands[@]}"; do
    if [[ ${answers[i]-} != "${expected[i]}" ]]; then
        echo "${commands[i]}"
        echo "  expected: ${expected[i]}"
        echo "  got:      ${answers[i]-<nothing>}"
        failures=$((failures + 1))
    fi
done
echo "${#commands[@]} cases, $failures failures"
[[ $failures -eq 0 ]]
