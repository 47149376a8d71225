#!/usr/bin/env bash
# Checks which folder includes which (run by ctest as IncludeRules):
#   - wxWidgets headers only under platform/ui/wx;
#   - platform/ never includes shared/ nor a program; inside platform/ the layers go
#     base < text < core < os < ui < office: a layer never includes one after it;
#   - shared/ never includes a program; inside shared/ the layers go
#     programs (the registry) < records and helpers < client, loans and memo < presence;
#   - a program never includes another program (each folder of satellites/ and client/ is one);
#   - every folder holding a main.cpp (outside tools/, tests/ and bench/) is a program of the list.
# Prints every offending line and fails when there is one. The links between the libraries keep
# the same layers: the build checks those (cmake/OmbrelLayers.cmake).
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

# Layers listed from the lowest: no folder of a layer includes a folder of a later one. Each
# argument is one layer, its folders separated by blanks.
layers() {
    local prefix=$1; shift
    local all=("$@")
    for ((i = 0; i < ${#all[@]}; i++)); do
        local later=()
        for ((j = i + 1; j < ${#all[@]}; j++)); do
            for f in ${all[j]}; do later+=("$prefix/$f"); done
        done
        [ ${#later[@]} -eq 0 ] && continue
        local pattern
        pattern=$(IFS='|'; echo "${later[*]}")
        for f in ${all[i]}; do
            report "$prefix/$f includes a layer above it" "$(includes "$pattern" "$prefix/$f")"
        done
    done
}

all_code=(platform shared tests bench tools "${programs[@]}")
report "wxWidgets included outside platform/ui/wx" \
    "$(includes wx "${all_code[@]}" | grep -v '^platform/ui/wx/')"

program_pattern=$(IFS='|'; echo "${programs[*]}")
report "platform includes shared or a program" "$(includes "shared|$program_pattern" platform)"
layers platform base text core os ui office

report "shared includes a program" "$(includes "$program_pattern" shared)"
layers shared programs "records helpers" "client loans memo" presence

for p in "${programs[@]}"; do
    others=()
    for q in "${programs[@]}"; do [ "$q" != "$p" ] && others+=("$q"); done
    report "$p includes another program" "$(includes "$(IFS='|'; echo "${others[*]}")" "$p")"
done

# Folders with a main.cpp that are no program of the list (build folders and tools are not).
unlisted=$(find . \( -path ./.git -o -path './build*' -o -path ./tools -o -path ./tests -o -path ./bench \) -prune \
                -o -name main.cpp -print | sed 's|^\./||; s|/main\.cpp$||' | sort | while read -r dir; do
               listed=0
               for p in "${programs[@]}"; do [ "$dir" = "$p" ] && listed=1; done
               [ $listed -eq 0 ] && echo "$dir/main.cpp"
           done)
report "a main.cpp outside the programs of the list (add its folder to the list)" "$unlisted"

[ $found -eq 0 ] && echo "Include rules hold."
exit $found
