#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo office ./demo when it is not there yet and opens
# the board Velkor on it (from demo/CLIENT with the command line MAIN). Without a display the board
# runs under Xvfb: a screenshot of its window is saved to ./demo/screenshot.png, then it is closed
# again. The administrator program Dunmere: cd demo/DATA && ./Dunmere.exe
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

bin="$PWD/build/bin"
for f in Dunmere.exe Velkor.exe ombrel-demo; do
  [ -x "$bin/$f" ] || { echo "run.sh: $bin/$f was not built" >&2; exit 1; }
done

if [ ! -f demo/DATA/Alldata.tmp ]; then
  "$bin/ombrel-demo" demo --dunmere "$bin/Dunmere.exe" --velkor "$bin/Velkor.exe"
else
  # Dunmere runs from the server folder, the board from its program folder; the links there point
  # at the programs just built.
  ln -sfn "$bin/Dunmere.exe" demo/DATA/Dunmere.exe
  ln -sfn "$bin/Velkor.exe" demo/CLIENT/Velkor.exe
  [ -x "$bin/勤務表.exe" ] && ln -sfn "$bin/勤務表.exe" demo/CLIENT/勤務表.exe
  ln -sfn "$bin/Scrudel.exe" demo/DATA/Scrudel.exe
  # The workbook templates are made when the demo office holds none yet.
  if [ ! -f "demo/DATA/勤務形態フォーマット.xls" ] && [ -x "$bin/ombrel-templates" ]; then
    "$bin/ombrel-templates" demo/DATA tools/templates/*.workbook >/dev/null ||
      echo "run.sh: the workbook templates could not be made (no office?)" >&2
  fi
  # The timesheet's month template beside it (and in SETUP, where the clients' update finds it).
  if [ ! -f demo/CLIENT/MASTER.XLS ] && [ -x "$bin/ombrel-templates" ]; then
    if "$bin/ombrel-templates" demo/CLIENT tools/templates/month_timesheet.workbook >/dev/null; then
      cp demo/CLIENT/MASTER.XLS demo/SETUP/MASTER.XLS
    else
      echo "run.sh: MASTER.XLS could not be made (no office?)" >&2
    fi
  fi
  echo "Demo office: $PWD/demo (already there; remove it to make it afresh)"
fi

if [ -n "${DISPLAY:-}" ]; then
  echo "Starting the board Velkor on the demo office..."
  cd demo/CLIENT
  exec ./Velkor.exe MAIN
fi

# No display: run it on a virtual screen, take a picture of its window and close it. The board
# window's caption ends in "Ombrel".
[ -x "$bin/screenshot" ] || { echo "run.sh: $bin/screenshot was not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "run.sh: no display and no xvfb-run" >&2; exit 1; }
echo "No display: running the board Velkor under Xvfb for a screenshot..."
rm -f demo/screenshot.png
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -u
  bin="$1"
  (cd demo/CLIENT && exec ./Velkor.exe MAIN) &
  pid=$!
  # Wait for the board window, give it a moment to paint, then save it.
  if "$bin/screenshot" --window " Ombrel" --wait 30 demo/.screenshot-probe.png; then
    sleep 2
    "$bin/screenshot" --window " Ombrel" demo/screenshot.png || true
  else
    "$bin/screenshot" demo/screenshot.png || true
  fi
  rm -f demo/.screenshot-probe.png
  kill "$pid" 2>/dev/null || true
  sleep 1
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' run-under-xvfb "$bin" || true

if [ -f demo/screenshot.png ]; then
  echo "The board ran under Xvfb (no display); its window is saved in $PWD/demo/screenshot.png"
else
  echo "run.sh: the board ran under Xvfb, but no screenshot could be taken" >&2
  exit 1
fi
