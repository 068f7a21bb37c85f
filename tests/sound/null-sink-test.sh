#!/usr/bin/env bash
# Plays a built-in sound once through the real Qt Multimedia output into a PulseAudio null sink, records
# the sink's monitor, and checks that what came out is not silence. The player listens too and prints how
# long the sound took to be heard.
# usage: null-sink-test.sh <corvane-play-one> <work folder> [sound] [repeats]
set -u
play=$1 work=$2 sound=${3:-WKoGutX} repeats=${4:-1}
fail() { echo "null-sink-test: $*"; exit 1; }
source "$(dirname "$0")/null-sink-server.sh"

start_recording "$work/rec.wav"
timeout 20 "$play" "$sound" "$repeats" --measure corvane_heard || fail "$play $sound exited with $?"
stop_recording

stats=$(sox "$work/rec.wav" -n stat 2>&1) || fail "sox could not read the recording: $stats"
echo "$stats"
rms=$(awk '/RMS +amplitude/ { print $3 }' <<<"$stats")
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "the recording is silent (RMS amplitude $rms)"
echo "null-sink-test: $sound heard, RMS amplitude $rms"
