#!/usr/bin/env bash
# shoot-board.sh BIN DEMO [pc]: runs the board Velkor of the demo office DEMO (from DEMO/CLIENT with
# the command line MAIN) on a virtual screen (Xvfb), saves a picture of its window as
# DEMO/screenshot.png and closes it again. With "pc" the PC starts as its user does instead: the
# updater ./行き先.exe of DEMO/CLIENT with trayer as the notification area, through the tray
# launcher to the board (taking new programs needs two passes: the board completes the stamps of
# 更新日付.ini and starts the updater again); the picture is then of the whole screen, the
# launcher's icon in the tray included. When the board shows no window within 30 seconds
# ($SHOOT_BOARD_WAIT), the whole screen is saved as DEMO/screenshot-no-window.png instead, to see
# what was shown, and the script fails. BIN holds the programs built (screenshot). The board
# window's caption ends in "Ombrel".
set -uo pipefail
bin="$1"
demo="$2"
mode="${3:-board}"
[ -x "$bin/screenshot" ] || { echo "shoot-board.sh: $bin/screenshot was not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "shoot-board.sh: no xvfb-run" >&2; exit 1; }
rm -f "$demo/screenshot.png" "$demo/screenshot-no-window.png" "$demo/.board-shown"
timeout 180 xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -u
  bin="$1"
  demo="$2"
  mode="$3"
  tray=
  if [ "$mode" = pc ]; then
    if command -v trayer >/dev/null; then
      trayer --edge top --align right --widthtype pixel --width 120 --height 28 --transparent false \
        --tint 0x808080 >/dev/null 2>&1 &
      tray=$!
      sleep 1
    fi
    # The programs of the PC run in a process group of their own, ended together afterwards.
    setsid bash -c "cd \"$demo/CLIENT\" && exec ./行き先.exe" &
    pid=$!
    # The second line of the stamps comes with the first pass; the board window to take is that
    # of the pass that stays.
    for _ in $(seq 1 90); do
      [ -n "$(sed -n 2p "$demo/CLIENT/更新日付.ini" 2>/dev/null | tr -d "\r ")" ] && break
      sleep 1
    done
    sleep 3
  else
    (cd "$demo/CLIENT" && exec ./Velkor.exe MAIN) &
    pid=$!
  fi
  # Wait for the board window, give it a moment to paint, then save it.
  if "$bin/screenshot" --window " Ombrel" --wait "${SHOOT_BOARD_WAIT:-30}" "$demo/.screenshot-probe.png"; then
    touch "$demo/.board-shown"
    sleep 2
    if [ "$mode" = pc ]; then
      "$bin/screenshot" "$demo/screenshot.png" || true
    else
      "$bin/screenshot" --window " Ombrel" "$demo/screenshot.png" || true
    fi
  else
    "$bin/screenshot" "$demo/screenshot-no-window.png" || true
  fi
  rm -f "$demo/.screenshot-probe.png"
  if [ "$mode" = pc ]; then
    kill -- "-$pid" 2>/dev/null || true
    sleep 1
    kill -9 -- "-$pid" 2>/dev/null || true
    # trayer outlives its X server: it ends with the run.
    [ -n "$tray" ] && kill "$tray" 2>/dev/null
  else
    kill "$pid" 2>/dev/null || true
    sleep 1
    kill -9 "$pid" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
' shoot-board "$bin" "$demo" "$mode" || true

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
if [ "$mode" = pc ]; then
  echo "The PC ran under Xvfb (no display); the screen with the board's window is saved in $demo/screenshot.png"
else
  echo "The board ran under Xvfb (no display); its window is saved in $demo/screenshot.png"
fi
