# The tally of the checks' own tests (sourced): each case passes or prints why it failed.
passed=0 failed=0

# verdict NAME WANTED STATUS OUTPUT: with WANTED, the check must fail (STATUS not 0) with an
# output naming WANTED; without (empty), it must succeed.
verdict() {
    local name=$1 wanted=$2 status=$3 out=$4
    if { [ -z "$wanted" ] && [ "$status" -eq 0 ]; } ||
       { [ -n "$wanted" ] && [ "$status" -ne 0 ] && grep -qF "$wanted" <<< "$out"; }; then
        passed=$((passed + 1))
        return
    fi
    failed=$((failed + 1))
    if [ -n "$wanted" ]; then
        echo "FAILED: $name (wanted a failure naming \"$wanted\")"
    else
        echo "FAILED: $name"
    fi
    echo "$out" | sed 's/^/  /'
}

# Prints the tally; fails when a case failed.
summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
