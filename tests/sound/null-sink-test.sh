#!/usr/bin/env bash
# Plays a built-in sound through the real Qt Multimedia output into a PulseAudio null sink, records the
# sink's monitor, and checks that what came out is not silence. The server runs in folders of its own, so
# it never meets another one on this machine, and is stopped whatever happens.
# A null sink that has been idle renders two seconds ahead and cannot take them back, unlike a real
# device: a quiet stream of our own brings it down to a device's latency before the sound is played, once.
# The player listens to the monitor too and prints how long the sound took to be heard.
# usage: null-sink-test.sh <corvane-play-one> <work folder> [sound] [repeats]
set -u
play=$1 work=$2 sound=${3:-WKoGutX} repeats=${4:-1}

rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset PULSE_SERVER
export LC_ALL=C
rec_pid= quiet_pid=
cleanup() {
    [[ -n $rec_pid ]] && kill "$rec_pid" 2>/dev/null
    [[ -n $quiet_pid ]] && kill "$quiet_pid" 2>/dev/null
    timeout 10 pulseaudio --kill 2>/dev/null
}
trap cleanup EXIT

fail() { echo "null-sink-test: $*"; exit 1; }

# As root the server warns that it should not run as root, and runs.
timeout 20 pulseaudio -D --exit-idle-time=-1 2>"$work/server.log" || fail "pulseaudio did not start: $(cat "$work/server.log")"
for _ in $(seq 50); do timeout 5 pactl info >/dev/null 2>&1 && break; sleep 0.1; done
sink=$(timeout 5 pactl get-default-sink) || fail "no default sink"
[[ -n $sink ]] || fail "no default sink"

timeout 30 pacat --latency-msec=10 --format=s16le --channels=1 --rate=22050 </dev/zero &
quiet_pid=$!
latency=
for _ in $(seq 60); do
    latency=$(timeout 5 pactl list sinks | awk '/^[[:space:]]*Latency:/ { print $2; exit }')
    [[ -n $latency && $latency -lt 30000 ]] && break
    sleep 0.1
done
echo "null-sink-test: sink latency ${latency:-unknown} us"
# Qt lists no monitor as an input; a remapped source of the monitor it does.
timeout 5 pactl load-module module-remap-source master="$sink.monitor" source_name=corvane_heard >/dev/null \
    || fail "could not make an input of the sink's monitor"

timeout 30 parec --latency-msec=10 -d "$sink.monitor" --file-format=wav "$work/rec.wav" &
rec_pid=$!
sleep 0.5
timeout 20 "$play" "$sound" "$repeats" --measure corvane_heard || fail "$play $sound exited with $?"
sleep 0.3
kill "$rec_pid" 2>/dev/null
wait "$rec_pid" 2>/dev/null
rec_pid=

stats=$(sox "$work/rec.wav" -n stat 2>&1) || fail "sox could not read the recording: $stats"
echo "$stats"
rms=$(awk '/RMS +amplitude/ { print $3 }' <<<"$stats")
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "the recording is silent (RMS amplitude $rms)"
echo "null-sink-test: $sound heard, RMS amplitude $rms"
