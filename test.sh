#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the headless tests
# under AddressSanitizer and UndefinedBehaviourSanitizer (./build-asan) and runs them again.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
# GUI tests need an X server: run the whole suite under Xvfb when there is no display.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  (cd build && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$(nproc)")
else
  (cd build && ctest --output-on-failure -j "$(nproc)")
fi

./scripts/build.sh asan
# Any finding ends the test with a report (leaks included, at the end of each test program).
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
