#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo office ./demo when it is not there yet and starts
# the PC as a user does: the updater demo/CLIENT/行き先.exe brings the programs up to demo/SETUP,
# starts the tray launcher Tirrow, which starts the board Velkor. Without a display this runs under
# Xvfb with trayer as the notification area: a screenshot of the screen is saved to
# ./demo/screenshot.png, then the programs are closed again. The administrator program Dunmere:
# cd demo/DATA && ./Dunmere.exe
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

bin="$PWD/build/bin"
for f in Dunmere.exe Velkor.exe Tirrow.exe 行き先.exe MEMO.exe ombrel-demo; do
  [ -x "$bin/$f" ] || { echo "run.sh: $bin/$f was not built" >&2; exit 1; }
done

if [ ! -f demo/DATA/Alldata.tmp ]; then
  "$bin/ombrel-demo" demo --dunmere "$bin/Dunmere.exe" --velkor "$bin/Velkor.exe"
else
  # Dunmere runs from the server folder, the board from its program folder; the links there point
  # at the programs just built.
  ln -sfn "$bin/Dunmere.exe" demo/DATA/Dunmere.exe
  ln -sfn "$bin/Velkor.exe" demo/CLIENT/Velkor.exe
  ln -sfn "$bin/Scrudel.exe" demo/DATA/Scrudel.exe
  # The workbook templates are made when the demo office holds none yet.
  if [ ! -f "demo/DATA/勤務形態フォーマット.xls" ] && [ -x "$bin/ombrel-templates" ]; then
    "$bin/ombrel-templates" demo/DATA tools/templates/*.workbook >/dev/null ||
      echo "run.sh: the workbook templates could not be made (no office?)" >&2
  fi
  echo "Demo office: $PWD/demo (already there; remove it to make it afresh)"
fi

# The client programs come from demo/SETUP, as on a PC: the programs built are copied there when
# they changed and then stamped with one time (as the forced version-up does). The PC has not taken
# that version yet (its 更新日付.ini goes): the updater copies the programs into demo/CLIENT and
# starts the launcher, which starts the board and ends (the stamps are not of one day yet); the
# board brings the updater itself up to date, completes the stamps and starts the updater again,
# which starts the launcher, which now stays in the tray and starts the board.
changed=0
for f in 行き先.exe Tirrow.exe Velkor.exe MEMO.exe; do
  if ! cmp -s "$bin/$f" "demo/SETUP/$f"; then
    rm -f "demo/SETUP/$f"
    cp "$bin/$f" "demo/SETUP/$f"
    changed=1
  fi
done
if [ "$changed" = 1 ]; then
  stamp=$(date +%Y%m%d%H%M.%S)
  for f in 行き先.exe Tirrow.exe Velkor.exe MEMO.exe; do touch -t "$stamp" "demo/SETUP/$f"; done
  rm -f "demo/CLIENT/更新日付.ini"
fi
for f in Lumbrisk.ini Lumbrisk.ico; do
  [ -f "demo/SETUP/$f" ] || { echo "run.sh: demo/SETUP/$f is missing: remove ./demo to make the demo office afresh" >&2; exit 1; }
done
for f in 行き先.exe Tirrow.exe Velkor.exe; do
  [ -L "demo/CLIENT/$f" ] && rm -f "demo/CLIENT/$f"
done
[ -f "demo/CLIENT/行き先.exe" ] || cp "$bin/行き先.exe" "demo/CLIENT/行き先.exe"

if [ -n "${DISPLAY:-}" ]; then
  echo "Starting the PC of the demo office: 行き先 -> Tirrow -> Velkor..."
  cd demo/CLIENT
  exec ./行き先.exe
fi

# No display: run it on a virtual screen, take a picture of its window and close it. The board
# window's caption ends in "Ombrel".
[ -x "$bin/screenshot" ] || { echo "run.sh: $bin/screenshot was not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "run.sh: no display and no xvfb-run" >&2; exit 1; }
echo "No display: starting the PC under Xvfb (trayer as the notification area) for a screenshot..."
rm -f demo/screenshot.png
timeout 180 xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -u
  bin="$1"
  if command -v trayer >/dev/null; then
    trayer --edge top --align right --widthtype pixel --width 120 --height 28 --transparent false --tint 0x808080 \
      >/dev/null 2>&1 &
    sleep 1
  fi
  # The programs of the PC run in a process group of their own, ended together afterwards.
  setsid bash -c "cd demo/CLIENT && exec ./行き先.exe" &
  group=$!
  # The updater starts the launcher, which starts the board; on the first pass the board completes
  # the stamps of 更新日付.ini and starts the updater again. Wait for the second line of the stamps,
  # then for the board window of the pass that stays, give it a moment to paint, then save the screen.
  for _ in $(seq 1 90); do
    [ -n "$(sed -n 2p demo/CLIENT/更新日付.ini 2>/dev/null | tr -d "\r ")" ] && break
    sleep 1
  done
  sleep 3
  if "$bin/screenshot" --window " Ombrel" --wait 90 demo/.screenshot-probe.png; then
    sleep 3
  fi
  "$bin/screenshot" demo/screenshot.png || true
  rm -f demo/.screenshot-probe.png
  kill -- "-$group" 2>/dev/null || true
  sleep 1
  kill -9 -- "-$group" 2>/dev/null || true
' run-under-xvfb "$bin" || true

if [ -f demo/screenshot.png ]; then
  echo "The PC ran under Xvfb (no display); the screen is saved in $PWD/demo/screenshot.png"
else
  echo "run.sh: the PC ran under Xvfb, but no screenshot could be taken" >&2
  exit 1
fi
