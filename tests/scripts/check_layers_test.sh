#!/usr/bin/env bash
# The build's link check (cmake/OmbrelLayers.cmake) against a small project of its own: the clean
# tree configures, and each planted link across the layers stops the configuration naming it.
# Prints "N passed, N failed".
set -uo pipefail
module=${1:?the layers module}
cmake=${2:-cmake}
source "$(dirname "$0")/cases.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# lib FOLDER NAME [LINKS...]: a library of FOLDER linking LINKS, as the real ones do.
lib() {
    local folder=$1 name=$2; shift 2
    mkdir -p "$t/$folder"
    echo "add_library($name INTERFACE)" >> "$t/$folder/CMakeLists.txt"
    [ $# -gt 0 ] && echo "target_link_libraries($name INTERFACE $*)" >> "$t/$folder/CMakeLists.txt"
    return 0
}

# The layers with a library or two each, every link one the rules allow; tests link anything.
clean_tree() {
    t=$1
    mkdir -p "$t"
    cat > "$t/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(LayersTest NONE)
include("$module")
foreach(dir platform/text platform/core platform/os platform/ui platform/office
            shared/programs shared/records shared/helpers shared/client shared/loans shared/memo shared/presence
            board admin satellites/group tests)
  add_subdirectory(\${dir})
endforeach()
include(planted.cmake OPTIONAL)
ombrel_check_layers()
EOF
    lib platform/text ombrel_text
    lib platform/core ombrel_core ombrel_text
    lib platform/os ombrel_os ombrel_text ombrel_core
    lib platform/ui ombrel_ui ombrel_os
    lib platform/ui ombrel_ui_testing ombrel_ui
    echo "add_subdirectory(wx)" >> "$t/platform/ui/CMakeLists.txt"
    lib platform/ui/wx ombrel_ui_wx ombrel_ui
    echo "add_library(ombrel_ui_run ALIAS ombrel_ui_wx)" >> "$t/platform/ui/wx/CMakeLists.txt"
    lib platform/office ombrel_office ombrel_os
    lib shared/programs ombrel_programs
    lib shared/records ombrel_records ombrel_programs ombrel_os
    lib shared/helpers ombrel_helpers ombrel_programs ombrel_os
    lib shared/helpers ombrel_helpers_ui ombrel_helpers ombrel_ui
    lib shared/client ombrel_client ombrel_records ombrel_helpers
    lib shared/loans ombrel_loans ombrel_records ombrel_helpers_ui
    lib shared/memo ombrel_memo_window ombrel_helpers ombrel_ui
    lib shared/presence ombrel_presence ombrel_client
    lib board ombrel_board_core ombrel_client ombrel_presence
    lib board ombrel_board ombrel_board_core ombrel_memo_window ombrel_ui_run
    lib admin ombrel_admin ombrel_loans ombrel_office
    lib satellites/group ombrel_gantrel ombrel_client ombrel_office
    lib tests ombrel_testsupport ombrel_board ombrel_admin ombrel_gantrel ombrel_ui_testing
}

configure() {
    "$cmake" -S "$1" -B "$1/build" 2>&1
}

# expect NAME WANTED LINE: the clean tree with LINE planted at its top fails, naming WANTED.
expect() {
    local name=$1 wanted=$2 line=$3
    clean_tree "$work/$name"
    echo "$line" > "$t/planted.cmake"
    local out
    out=$(configure "$t")
    verdict "$name" "$wanted" $? "$out"
}

clean_tree "$work/clean"
out=$(configure "$t")
verdict "the clean tree" "" $? "$out"

expect text-links-core "ombrel_text (platform/text) links ombrel_core (platform/core), a layer above its own" \
    'target_link_libraries(ombrel_text INTERFACE ombrel_core)'
expect ui-links-office "ombrel_ui (platform/ui) links ombrel_office (platform/office), a layer above its own" \
    'target_link_libraries(ombrel_ui INTERFACE ombrel_office)'
expect os-links-the-run-entry "ombrel_os (platform/os) links ombrel_ui_wx (platform/ui), a layer above its own" \
    'target_link_libraries(ombrel_os INTERFACE ombrel_ui_run)'
expect office-links-records "ombrel_office (platform/office) links ombrel_records (shared/records), a layer above its own" \
    'target_link_libraries(ombrel_office INTERFACE ombrel_records)'
expect registry-links-records "ombrel_programs (shared/programs) links ombrel_records (shared/records), a layer above its own" \
    'target_link_libraries(ombrel_programs INTERFACE ombrel_records)'
expect helpers-ui-links-records "ombrel_helpers_ui (shared/helpers) links ombrel_records (shared/records), a part beside its own" \
    'target_link_libraries(ombrel_helpers_ui INTERFACE ombrel_records)'
expect client-links-loans "ombrel_client (shared/client) links ombrel_loans (shared/loans), a part beside its own" \
    'target_link_libraries(ombrel_client INTERFACE ombrel_loans)'
expect client-links-presence "ombrel_client (shared/client) links ombrel_presence (shared/presence), a layer above its own" \
    'target_link_libraries(ombrel_client INTERFACE ombrel_presence)'
expect records-links-client-privately "ombrel_records (shared/records) links ombrel_client (shared/client), a layer above its own" \
    'set_property(TARGET ombrel_records APPEND PROPERTY INTERFACE_LINK_LIBRARIES "$<LINK_ONLY:ombrel_client>")'
expect memo-links-a-program "ombrel_memo_window (shared/memo) links ombrel_board_core (board), a layer above its own" \
    'target_link_libraries(ombrel_memo_window INTERFACE ombrel_board_core)'
expect program-links-program "ombrel_board (board) links ombrel_admin (admin), a part beside its own" \
    'target_link_libraries(ombrel_board INTERFACE ombrel_admin)'
expect satellite-links-board "ombrel_gantrel (satellites/group) links ombrel_board_core (board), a part beside its own" \
    'target_link_libraries(ombrel_gantrel INTERFACE ombrel_board_core)'

summary
