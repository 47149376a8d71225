#!/usr/bin/env bash
# Installs what is missing, builds, and starts the administrator program on a demo office.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
echo "Built. The administrator program is not ready yet; nothing to start."
