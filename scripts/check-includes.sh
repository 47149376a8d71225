#!/usr/bin/env bash
# Checks which folder includes which (run by ctest as IncludeRules):
#   - wxWidgets headers only under platform/ui/wx;
#   - platform/ never includes shared/ nor a program;
#   - a program never includes another program (each folder of satellites/ and client/ is one).
# Prints every offending line and fails when there is one.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

programs=(admin board timesheet checker satellites/group satellites/dutyrota satellites/loans
          satellites/workrecord client/updater client/launcher client/memo)
sources=(--include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc')
found=0

# Lines `#include <x/...>` or `#include "x/..."` under the folders given, x matching the pattern.
includes() {
    local pattern=$1; shift
    local dirs=()
    for d in "$@"; do [ -d "$d" ] && dirs+=("$d"); done
    [ ${#dirs[@]} -eq 0 ] && return 0
    grep -rnE "${sources[@]}" "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)/" "${dirs[@]}"
}

report() {
    local rule=$1 lines=$2
    [ -z "$lines" ] && return 0
    echo "$rule:"
    echo "$lines" | sed 's/^/  /'
    found=1
}

all_code=(platform shared tests bench tools "${programs[@]}")
report "wxWidgets included outside platform/ui/wx" \
    "$(includes wx "${all_code[@]}" | grep -v '^platform/ui/wx/')"

program_pattern=$(IFS='|'; echo "${programs[*]}")
report "platform includes shared or a program" "$(includes "shared|$program_pattern" platform)"

for p in "${programs[@]}"; do
    others=()
    for q in "${programs[@]}"; do [ "$q" != "$p" ] && others+=("$q"); done
    report "$p includes another program" "$(includes "$(IFS='|'; echo "${others[*]}")" "$p")"
done

[ $found -eq 0 ] && echo "Include rules hold."
exit $found
