# What the multi-process test scripts share; sourced, it sets failures=0.
failures=0

# Counts a failure and says what it was.
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Waits until file $1 has a line matching $2 (at most $3 seconds).
wait_line()
{
    local i
    for ((i = 0; i < $3 * 20; i++)); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# Prints the first of $1 loopback ports in a row that nobody listens on. The ports lie below the kernel's
# ephemeral range, so no outgoing connection of a parallel test can take one between this check and the bind.
free_ports()
{
    local base p taken
    for base in $(shuf -i 10000-32000 -n 20); do
        taken=0
        for ((p = base; p < base + $1; p++)); do
            (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null && { taken=1; break; }
        done
        [ "$taken" = 0 ] && { echo "$base"; return 0; }
    done
    return 1
}

# Starts the game server on $1 free ports in a row (more options after), trying fresh ports when another
# test took one first. Sets base and gs; the server prints into $work/gameserver.log. $before_gameserver,
# when set, names a command run with the chosen base before each start.
start_gameserver()
{
    local tables=$1 attempt
    shift
    for attempt in 1 2 3 4 5; do
        base=$(free_ports "$tables") || continue
        [ -n "${before_gameserver:-}" ] && { "$before_gameserver" "$base" || return 1; }
        "$gameserver" --port-base "$base" --tables "$tables" "$@" >"$work/gameserver.log" 2>&1 &
        gs=$!
        pids+=($gs)
        wait_line "$work/gameserver.log" "^listening on $base..$((base + tables - 1))" 10 && return 0
        grep -q "cannot listen" "$work/gameserver.log" || break
        wait "$gs" 2>/dev/null
    done
    echo "FAIL: the game server did not start"
    cat "$work/gameserver.log"
    return 1
}
