#!/usr/bin/env bash
# Configures and builds (Ninja when available):
#   ./scripts/build.sh        everything into ./build (Release with debug info, real windows)
#   ./scripts/build.sh asan   the headless tests into ./build-asan, under AddressSanitizer and
#                             UndefinedBehaviourSanitizer (no real windows, no benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
variant=${1:-normal}
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
case "$variant" in
  normal)
    dir=build
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)
    dir=build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DOMBREL_SANITIZE=ON
             -DOMBREL_WITH_WX=OFF -DOMBREL_WITH_BENCH=OFF) ;;
  *)
    echo "usage: $0 [asan]" >&2
    exit 2 ;;
esac
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${gen[@]}" "${options[@]}"
fi
cmake --build "$dir" -j "$(nproc)"
