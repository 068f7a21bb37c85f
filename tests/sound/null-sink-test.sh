#!/usr/bin/env bash
# Plays a built-in sound through the real Qt Multimedia output into a PulseAudio null sink, records the
# sink's monitor, and checks that what came out is not silence. The server runs in folders of its own, so
# it never meets another one on this machine, and is stopped whatever happens.
# The first stream a process opens may stay silent (Qt 6.4 on a suspended null sink), so the sound is
# played more than once.
# usage: null-sink-test.sh <corvane-play-one> <work folder> [sound] [repeats]
set -u
play=$1 work=$2 sound=${3:-WKoGutX} repeats=${4:-3}

rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset PULSE_SERVER
rec_pid=
cleanup() {
    [[ -n $rec_pid ]] && kill "$rec_pid" 2>/dev/null
    timeout 10 pulseaudio --kill 2>/dev/null
}
trap cleanup EXIT

fail() { echo "null-sink-test: $*"; exit 1; }

# As root the server warns that it should not run as root, and runs.
timeout 20 pulseaudio -D --exit-idle-time=-1 2>"$work/server.log" || fail "pulseaudio did not start: $(cat "$work/server.log")"
for _ in $(seq 50); do timeout 5 pactl info >/dev/null 2>&1 && break; sleep 0.1; done
sink=$(timeout 5 pactl get-default-sink) || fail "no default sink"
[[ -n $sink ]] || fail "no default sink"

timeout 30 parec -d "$sink.monitor" --file-format=wav "$work/rec.wav" &
rec_pid=$!
sleep 0.5
timeout 20 "$play" "$sound" "$repeats" || fail "$play $sound exited with $?"
sleep 0.3
kill "$rec_pid" 2>/dev/null
wait "$rec_pid" 2>/dev/null
rec_pid=

stats=$(sox "$work/rec.wav" -n stat 2>&1) || fail "sox could not read the recording: $stats"
echo "$stats"
rms=$(awk '/RMS +amplitude/ { print $3 }' <<<"$stats")
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "the recording is silent (RMS amplitude $rms)"
echo "null-sink-test: $sound heard, RMS amplitude $rms"
