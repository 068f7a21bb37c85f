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

# Prints the first of $1 loopback ports in a row that nobody listens on.
free_ports()
{
    local base p taken
    for base in $(shuf -i 20000-60000 -n 20); do
        taken=0
        for ((p = base; p < base + $1; p++)); do
            (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null && { taken=1; break; }
        done
        [ "$taken" = 0 ] && { echo "$base"; return 0; }
    done
    return 1
}
