# Sourced by the sound tests: a PulseAudio server of their own in folders of their own (so it never meets
# another one on this machine) with its null sink brought down to a device's latency, a recording of its
# monitor, and a cleanup that stops everything whatever happens. Needs $work and a fail function.
# A null sink that has been idle renders two seconds ahead and cannot take them back, unlike a real
# device: a quiet stream of our own brings it down before anything is played.

rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home LC_ALL=C
unset PULSE_SERVER
rec_pid= quiet_pid=
cleanup() {
    [[ -n $rec_pid ]] && kill "$rec_pid" 2>/dev/null
    [[ -n $quiet_pid ]] && kill "$quiet_pid" 2>/dev/null
    timeout 10 pulseaudio --kill 2>/dev/null
}
trap cleanup EXIT

# As root the server warns that it should not run as root, and runs.
timeout 20 pulseaudio -D --exit-idle-time=-1 2>"$work/server.log" || fail "pulseaudio did not start: $(cat "$work/server.log")"
for _ in $(seq 50); do timeout 5 pactl info >/dev/null 2>&1 && break; sleep 0.1; done
sink=$(timeout 5 pactl get-default-sink) || fail "no default sink"
[[ -n $sink ]] || fail "no default sink"

timeout 300 pacat --latency-msec=10 --format=s16le --channels=1 --rate=22050 </dev/zero &
quiet_pid=$!
latency=
for _ in $(seq 60); do
    latency=$(timeout 5 pactl list sinks | awk '/^[[:space:]]*Latency:/ { print $2; exit }')
    [[ -n $latency && $latency -lt 30000 ]] && break
    sleep 0.1
done
echo "sink latency ${latency:-unknown} us"
# Qt lists no monitor as an input; a remapped source of the monitor it does.
timeout 5 pactl load-module module-remap-source master="$sink.monitor" source_name=corvane_heard >/dev/null \
    || fail "could not make an input of the sink's monitor"

# start_recording <file.wav> / stop_recording
start_recording() {
    timeout 300 parec --latency-msec=10 --rate=22050 --channels=1 -d "$sink.monitor" --file-format=wav "$1" &
    rec_pid=$!
    sleep 0.5
}
stop_recording() {
    sleep 0.3
    kill "$rec_pid" 2>/dev/null
    wait "$rec_pid" 2>/dev/null
    rec_pid=
}
