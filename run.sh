#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo office ./demo when it is not there yet and starts
# the PC as a user does: the updater demo/CLIENT/行き先.exe brings the programs up to demo/SETUP,
# starts the tray launcher Tirrow, which starts the board Velkor. Without a display this runs under
# Xvfb with trayer as the notification area: a screenshot of the screen is saved to
# ./demo/screenshot.png, then the programs are closed again (scripts/shoot-board.sh; it fails when
# the board showed no window). The administrator program Dunmere: cd demo/DATA && ./Dunmere.exe
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

bin="$PWD/build/bin"
for f in Dunmere.exe Scrudel.exe Velkor.exe Tirrow.exe 行き先.exe MEMO.exe 勤務表.exe Gantrel.exe Tallomer.exe Lendrick.exe Warvel.exe ombrel-demo; do
  [ -x "$bin/$f" ] || { echo "run.sh: $bin/$f was not built" >&2; exit 1; }
done

if [ ! -f demo/DATA/Alldata.tmp ]; then
  "$bin/ombrel-demo" demo --dunmere "$bin/Dunmere.exe" --velkor "$bin/Velkor.exe"
else
  # Dunmere and the checker run from the server folder; the links there point at the programs just
  # built (the updater brings the client programs, see below).
  ln -sfn "$bin/Dunmere.exe" demo/DATA/Dunmere.exe
  ln -sfn "$bin/Scrudel.exe" demo/DATA/Scrudel.exe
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

# The client programs come from demo/SETUP, as on a PC: the programs built are copied there when
# they changed. The links the demo office holds in demo/CLIENT go: the PC runs its own copies. When
# SETUP holds programs the PC has not taken yet, they are stamped with one time (as the forced
# version-up does) and the PC's 更新日付.ini goes: the updater copies the programs into demo/CLIENT
# and starts the launcher, which starts the board and ends (the stamps are not of one day yet); the
# board brings the updater itself up to date, completes the stamps and starts the updater again,
# which starts the launcher, which now stays in the tray and starts the board.
clients=(行き先.exe Tirrow.exe Velkor.exe MEMO.exe 勤務表.exe Gantrel.exe Tallomer.exe Lendrick.exe Warvel.exe)
pending=0
for f in "${clients[@]}"; do
  if ! cmp -s "$bin/$f" "demo/SETUP/$f"; then
    rm -f "demo/SETUP/$f"
    cp "$bin/$f" "demo/SETUP/$f"
  fi
  [ -L "demo/CLIENT/$f" ] && rm -f "demo/CLIENT/$f"
  # The PC's copy, whatever the case of its name (the updater installs some as "Tirrow.EXE").
  installed=$(find demo/CLIENT -maxdepth 1 -iname "$f" -type f | head -n 1)
  { [ -n "$installed" ] && cmp -s "demo/SETUP/$f" "$installed"; } || pending=1
done
if [ "$pending" = 1 ]; then
  stamp=$(date +%Y%m%d%H%M.%S)
  for f in "${clients[@]}"; do touch -t "$stamp" "demo/SETUP/$f"; done
  rm -f "demo/CLIENT/更新日付.ini"
fi
for f in Lumbrisk.ini Lumbrisk.ico; do
  [ -f "demo/SETUP/$f" ] || { echo "run.sh: demo/SETUP/$f is missing: remove ./demo to make the demo office afresh" >&2; exit 1; }
done
[ -f "demo/CLIENT/行き先.exe" ] || cp "$bin/行き先.exe" "demo/CLIENT/行き先.exe"

if [ -n "${DISPLAY:-}" ]; then
  echo "Starting the PC of the demo office: 行き先 -> Tirrow -> Velkor..."
  cd demo/CLIENT
  exec ./行き先.exe
fi

# No display: run it on a virtual screen, take a picture of the screen and close it.
echo "No display: starting the PC under Xvfb (trayer as the notification area) for a screenshot..."
exec ./scripts/shoot-board.sh "$bin" "$PWD/demo" pc
