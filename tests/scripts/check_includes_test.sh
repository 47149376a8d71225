#!/usr/bin/env bash
# The include check against small trees of its own: a clean tree passes, and each planted include
# or unlisted program makes it fail with the rule it breaks. Prints "N passed, N failed".
set -uo pipefail
check=${1:?the check script}
layers=${2:?the list of layers}
source "$(dirname "$0")/cases.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree holding the layers, two programs and a tool, each file including what the rules allow.
clean_tree() {
    local t=$1
    mkdir -p "$t"/platform/{text,core,os,ui/wx,office} "$t"/shared/{programs,records,helpers,client,loans,presence} \
             "$t"/board "$t"/admin "$t"/tools/demo "$t"/tests/board
    echo '#include "platform/text/cp932.h"' > "$t/platform/core/clock.h"
    echo '#include <wx/wx.h>' > "$t/platform/ui/wx/peer.cpp"
    echo '#include "platform/ui/ui.h"' > "$t/platform/office/book.h"
    echo '#include <string_view>' > "$t/shared/programs/programs.h"
    echo '#include "shared/programs/programs.h"' > "$t/shared/records/store.cpp"
    echo '#include "shared/records/store.h"' > "$t/shared/client/Identity.cpp"
    echo '#include "shared/helpers/tasks.h"' > "$t/shared/loans/frmKanri.cpp"
    echo '#include "shared/client/Identity.h"' > "$t/shared/presence/ReturnCheck.cpp"
    echo '#include "shared/client/ClientFiles.h"' > "$t/board/BoardSession.h"
    echo 'int main() {}' > "$t/board/main.cpp"
    echo 'int main() {}' > "$t/admin/main.cpp"
    echo 'int main() {}' > "$t/tools/demo/main.cpp"
    echo '#include "board/BoardSession.h"' > "$t/tests/board/session_test.cpp"
}

# expect NAME WANTED FILE LINE: the clean tree with LINE added to FILE fails, naming WANTED.
expect() {
    local name=$1 wanted=$2 file=$3 line=$4 t="$work/$1"
    clean_tree "$t"
    mkdir -p "$(dirname "$t/$file")"
    echo "$line" >> "$t/$file"
    local out
    out=$(bash "$check" "$t" 2>&1)
    verdict "$name" "$wanted" $? "$out"
}

# expect_listed NAME WANTED EDIT FILE LINE: the clean tree with LINE added to FILE, checked with the
# list of layers changed by the sed script EDIT, fails naming WANTED (passes when WANTED is empty).
expect_listed() {
    local name=$1 wanted=$2 edit=$3 file=$4 line=$5 t="$work/$1"
    clean_tree "$t"
    mkdir -p "$(dirname "$t/$file")"
    echo "$line" >> "$t/$file"
    sed "$edit" "$layers" > "$work/$name.layers"
    local out
    out=$(bash "$check" "$t" "$work/$name.layers" 2>&1)
    verdict "$name" "$wanted" $? "$out"
}

clean_tree "$work/clean"
out=$(bash "$check" "$work/clean" 2>&1)
verdict "the clean tree" "" $? "$out"

expect shared-includes-a-program "shared includes a program" shared/client/Stamps.cpp '#include "board/BoardSession.h"'
expect registry-includes-records "shared/programs includes a layer above it" shared/programs/programs.h '#include "shared/records/store.h"'
expect records-includes-client "shared/records includes a layer above it" shared/records/store.cpp '#include "shared/client/Identity.h"'
expect helpers-includes-loans "shared/helpers includes a layer above it" shared/helpers/tasks.cpp '#include <shared/loans/KanriFile.h>'
expect client-includes-presence "shared/client includes a layer above it" shared/client/Identity.cpp '#include "shared/presence/BoardDay.h"'
expect records-includes-memo "shared/records includes a layer above it" shared/records/store.cpp '#include "shared/memo/frmMemoBase.h"'
expect text-includes-core "platform/text includes a layer above it" platform/text/cp932.cpp '#include "platform/core/clock.h"'
expect os-includes-ui "platform/os includes a layer above it" platform/os/files.cpp '#  include "platform/ui/ui.h"'
expect ui-includes-office "platform/ui includes a layer above it" platform/ui/form.cpp '#include "platform/office/book.h"'
expect platform-includes-shared "platform includes shared or a program" platform/os/files.cpp '#include "shared/records/store.h"'
expect wx-outside-its-folder "wxWidgets included outside platform/ui/wx" board/frmMain.cpp '#include <wx/frame.h>'
expect program-includes-program "board includes another program" board/frmMain.cpp '#include "admin/Form1.h"'
expect satellite-includes-satellite "satellites/group includes another program" satellites/group/frmGroup.cpp '#include "satellites/loans/frmLoans.h"'
expect unlisted-program "a main.cpp outside the programs of the list" satellites/extra/main.cpp 'int main() {}'

# The rules follow the list of layers the build reads too.
expect_listed program-added-to-the-list "" '$ s|$| satellites/extra|' satellites/extra/main.cpp 'int main() {}'
expect_listed presence-listed-below-client "shared/presence includes a layer above it" \
    's|^shared/presence$|shared/programs|; s|^shared/programs$|shared/presence|' shared/client/Stamps.cpp '#include <vector>'

summary
