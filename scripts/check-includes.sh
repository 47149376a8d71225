#!/usr/bin/env bash
# check-includes.sh [TREE [LAYERS]]: checks which folder of TREE (the repository by default)
# includes which, in the layers of LAYERS (cmake/layers.txt beside this script by default, the list
# the build's link check reads too). Run by ctest as IncludeRules:
#   - wxWidgets headers only under platform/ui/wx;
#   - platform/ never includes shared/ nor a program; inside platform/ a layer never includes one
#     after it (base < text < core < os < ui < office);
#   - shared/ never includes a program; inside shared/ a layer never includes one after it
#     (programs (the registry) < records and helpers < client, loans and memo < presence);
#   - a program (a part of the last layer) never includes another program (each folder of
#     satellites/ and client/ is one);
#   - every folder holding a main.cpp (outside tools/, tests/ and bench/) is a program of the list.
# Prints every offending line and fails when there is one. The links between the libraries keep
# the same layers: the build checks those (cmake/OmbrelLayers.cmake).
set -uo pipefail
list=${2:-$(dirname "$0")/../cmake/layers.txt}
[ -r "$list" ] || { echo "no list of layers: $list" >&2; exit 2; }
mapfile -t all_layers < <(grep -v '^[[:space:]]*\(#\|$\)' "$list")
cd "${1:-$(dirname "$0")/..}" || exit 2

# The layers of a folder (platform, shared) without its prefix, lowest first; the programs.
layers_of() {
    for layer in "${all_layers[@]}"; do
        case "$layer" in "$1"/*) echo "${layer//"$1/"/}" ;; esac
    done
}
mapfile -t platform_layers < <(layers_of platform)
mapfile -t shared_layers < <(layers_of shared)
read -r -a programs <<< "${all_layers[-1]}"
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
layers platform "${platform_layers[@]}"

report "shared includes a program" "$(includes "$program_pattern" shared)"
layers shared "${shared_layers[@]}"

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
