#!/usr/bin/env bash
# A whole deal at the main window with the real sound output into a PulseAudio null sink: every sound the
# table asked for must be heard in the recording at its moment (the first one sets the clock), as a
# player at the table would hear it. Leaves the recording and a spectrogram in the work folder.
# usage: deal-heard-test.sh <corvane-deal-heard> <work folder> [seed]
set -u
deal=$1 work=$2 seed=${3:-7}
fail() { echo "deal-heard-test: $*"; exit 1; }
source "$(dirname "$0")/null-sink-server.sh"

start_recording "$work/deal.wav"
QT_QPA_PLATFORM=offscreen timeout 120 "$deal" "$seed" "$work/events.txt" || fail "$deal exited with $?"
stop_recording
[[ -s $work/events.txt ]] || fail "the table asked for no sound"
sox "$work/deal.wav" -n spectrogram -x 1600 -y 257 -o "$work/deal.png" 2>/dev/null

# The loudest sample of every 10 ms of the recording.
sox "$work/deal.wav" -t dat - | awk '
    NR > 2 { b = int($1 * 100); v = $2 < 0 ? -$2 : $2; if (v > peak[b]) peak[b] = v; if (b > last) last = b }
    END { for (b = 0; b <= last; ++b) printf "%d %.4f\n", b * 10, peak[b] }' >"$work/peaks.txt"

# Each sound must be heard within 60 ms of its moment.
awk -v heard=0.02 '
    FNR == NR { peak[$1] = $2; if ($1 > end) end = $1; next }
    { at[++n] = $1; name[n] = $2 }
    END {
        start = -1
        for (t = 0; t <= end && start < 0; t += 10) if (peak[t] > heard) start = t
        if (start < 0) { print "deal-heard-test: the recording is silent"; exit 1 }
        missed = 0
        for (i = 1; i <= n; ++i) {
            t0 = start + at[i] - at[1]; loud = 0
            for (t = t0 - 30; t <= t0 + 60; t += 10) if (peak[t - t % 10] > heard) loud = 1
            if (!loud) { printf "deal-heard-test: %s at %d ms not heard\n", name[i], at[i]; ++missed }
        }
        printf "deal-heard-test: %d sounds asked for, %d heard at their moment\n", n, n - missed
        exit missed > 0
    }' "$work/peaks.txt" "$work/events.txt" || exit 1
