#!/usr/bin/env bash
# Plays a transcript against the probe: "> command" lines, each followed by its expected answer line
# (a lone ">" sends an empty line). Lines starting with "#" and blank lines between cases are skipped.
# Every command is sent on its own, followed by an empty line, and both answers are awaited before the
# next one: so an unflushed answer, a missing or extra answer line or a crash shows up at that command.
set -u

probe=$1
transcript=$2
timeout_s=5

coproc PROBE { "$probe"; }
probe_pid=$PROBE_PID
# Own copies of the pipes: bash drops the coprocess's when it ends, and its input must close at the end.
exec {to_probe}>&"${PROBE[1]}" {from_probe}<&"${PROBE[0]}"
eval "exec ${PROBE[1]}>&- ${PROBE[0]}<&-"

# The answer to every empty line.
empty_answer="error: empty line"

failures=0
cases=0
number=0
pending=false
command=
while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    if $pending; then
        cases=$((cases + 1))
        printf '%s\n\n' "$command" >&"$to_probe"
        if ! IFS= read -r -t "$timeout_s" answer <&"$from_probe"; then
            echo "line $number: no answer to: $command"
            exit 1
        fi
        if [[ $answer != "$line" ]]; then
            echo "line $number: $command"
            echo "  expected: $line"
            echo "  got:      $answer"
            failures=$((failures + 1))
        fi
        if ! IFS= read -r -t "$timeout_s" answer <&"$from_probe"; then
            echo "line $number: no answer to the empty line after: $command"
            exit 1
        fi
        if [[ $answer != "$empty_answer" ]]; then
            echo "line $number: the empty line after: $command"
            echo "  expected: $empty_answer"
            echo "  got:      $answer"
            exit 1
        fi
        pending=false
    elif [[ $line == ">" || $line == "> "* ]]; then
        command=${line#>}
        command=${command# }
        pending=true
    elif [[ -n $line && $line != "#"* ]]; then
        echo "line $number: expected '> command', '#' or a blank line"
        exit 1
    fi
done <"$transcript"

if $pending; then
    echo "transcript ends without the answer to: $command"
    exit 1
fi

# Nothing may follow the last answer, and the probe must end cleanly at the end of its input.
exec {to_probe}>&-
if IFS= read -r -t "$timeout_s" extra <&"$from_probe"; then
    echo "unexpected extra output: $extra"
    failures=$((failures + 1))
fi
wait "$probe_pid"
status=$?
if [[ $status -ne 0 ]]; then
    echo "probe exited with status $status"
    failures=$((failures + 1))
fi

echo "$cases cases, $failures failures"
[[ $failures -eq 0 ]]
