#!/usr/bin/env bash
# shoot-board.sh BIN DEMO: runs the board Velkor of the demo office DEMO (from DEMO/CLIENT with the
# command line MAIN) on a virtual screen (Xvfb), saves a picture of its window as
# DEMO/screenshot.png and closes it again. When the board shows no window within 30 seconds
# ($SHOOT_BOARD_WAIT), the whole screen is saved as DEMO/screenshot-no-window.png instead, to see
# what was shown, and the script fails. BIN holds the programs built (screenshot). The board window's caption ends in
# "Ombrel".
set -uo pipefail
bin="$1"
demo="$2"
[ -x "$bin/screenshot" ] || { echo "shoot-board.sh: $bin/screenshot was not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "shoot-board.sh: no xvfb-run" >&2; exit 1; }
rm -f "$demo/screenshot.png" "$demo/screenshot-no-window.png" "$demo/.board-shown"
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -u
  bin="$1"
  demo="$2"
  (cd "$demo/CLIENT" && exec ./Velkor.exe MAIN) &
  pid=$!
  # Wait for the board window, give it a moment to paint, then save it.
  if "$bin/screenshot" --window " Ombrel" --wait "${SHOOT_BOARD_WAIT:-30}" "$demo/.screenshot-probe.png"; then
    touch "$demo/.board-shown"
    sleep 2
    "$bin/screenshot" --window " Ombrel" "$demo/screenshot.png" || true
  else
    "$bin/screenshot" "$demo/screenshot-no-window.png" || true
  fi
  rm -f "$demo/.screenshot-probe.png"
  kill "$pid" 2>/dev/null || true
  sleep 1
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' shoot-board "$bin" "$demo" || true

if [ ! -f "$demo/.board-shown" ]; then
  if [ -f "$demo/screenshot-no-window.png" ]; then
    echo "shoot-board.sh: the board did not show its window; the screen is saved in $demo/screenshot-no-window.png" >&2
  else
    echo "shoot-board.sh: the board did not show its window, and no picture of the screen could be taken" >&2
  fi
  exit 1
fi
rm -f "$demo/.board-shown"
if [ ! -f "$demo/screenshot.png" ]; then
  echo "shoot-board.sh: the board showed its window, but no screenshot could be taken" >&2
  exit 1
fi
echo "The board ran under Xvfb (no display); its window is saved in $demo/screenshot.png"
