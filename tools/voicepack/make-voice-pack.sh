#!/usr/bin/env bash
# Speaks every line of card-names.tsv with espeak-ng into a wave file named after its resource, and packs
# the waves into the voice pack with corvane-pack.
# usage: make-voice-pack.sh <espeak-ng> <corvane-pack> <card-names.tsv> <work folder> <out pack>
set -euo pipefail
espeak=$1 pack=$2 names=$3 work=$4 out=$5

rm -rf "$work"
mkdir -p "$work"
while IFS=$'\t' read -r name voice text; do
    [[ -z $name || $name == \#* ]] && continue
    # A calm pace: the name is heard while the player looks at the card.
    "$espeak" -v "$voice" -s 140 -w "$work/$name.wav" "$text" </dev/null
done <"$names"
"$pack" "$work" "$out"
