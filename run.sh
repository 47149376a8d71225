#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo office ./demo when it is not there yet and opens
# the board Velkor on it (from demo/CLIENT with the command line MAIN). Without a display the board
# runs under Xvfb: a screenshot of its window is saved to ./demo/screenshot.png, then it is closed
# again (scripts/shoot-board.sh; it fails when the board showed no window). The administrator program Dunmere: cd demo/DATA && ./Dunmere.exe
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
  [ -x "$bin/Gantrel.exe" ] && ln -sfn "$bin/Gantrel.exe" demo/CLIENT/Gantrel.exe
  # The workbook templates are made when the demo office holds none yet.
  if { [ ! -f "demo/DATA/勤務形態フォーマット.xls" ] || [ ! -f "demo/DATA/勤務時間フォーマット.xls" ]; } &&
     [ -x "$bin/ombrel-templates" ]; then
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

# No display: run it on a virtual screen, take a picture of its window and close it.
echo "No display: running the board Velkor under Xvfb for a screenshot..."
exec ./scripts/shoot-board.sh "$bin" "$PWD/demo"
