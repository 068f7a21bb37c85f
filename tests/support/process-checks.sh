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
