#!/usr/bin/env bash
# shoot_board_test.sh SOURCE BIN: the no-display run of run.sh (scripts/shoot-board.sh) on a demo
# office says the board ran only when its window appeared: with the real board it saves the
# window; with a board that shows no window it says so, keeps the screen's picture under another
# name and fails.
set -uo pipefail
src="$1"
bin="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$bin/ombrel-demo" "$tmp/demo" --dunmere "$bin/Dunmere.exe" --velkor "$bin/Velkor.exe" >/dev/null || fail "no demo office"

out="$("$src/scripts/shoot-board.sh" "$bin" "$tmp/demo" 2>&1)" || fail "the board's window was not saved: $out"
[ -s "$tmp/demo/screenshot.png" ] || fail "no screenshot.png"
[ ! -e "$tmp/demo/screenshot-no-window.png" ] || fail "a no-window picture beside the window's"
case "$out" in *"its window is saved in $tmp/demo/screenshot.png"*) ;; *) fail "said: $out" ;; esac

# A board that never shows its window (as while another one runs on the machine).
rm "$tmp/demo/CLIENT/Velkor.exe"
printf '#!/bin/sh\nexec sleep 60\n' > "$tmp/demo/CLIENT/Velkor.exe"
chmod +x "$tmp/demo/CLIENT/Velkor.exe"
out="$(SHOOT_BOARD_WAIT=3 "$src/scripts/shoot-board.sh" "$bin" "$tmp/demo" 2>&1)" && fail "succeeded without a window: $out"
case "$out" in *"the board did not show its window"*) ;; *) fail "said: $out" ;; esac
case "$out" in *"window is saved"*) fail "claims a saved window: $out" ;; esac
[ ! -e "$tmp/demo/screenshot.png" ] || fail "a screenshot.png of no window"
[ -s "$tmp/demo/screenshot-no-window.png" ] || fail "no picture of the screen for diagnosis"
echo "shoot-board: both runs as expected"
