#!/usr/bin/env bash
# Installs the Debian packages Ombrel needs to build, test and show its windows, only those missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libwxgtk3.2-dev libwxgtk-webview3.2-dev libx11-dev xvfb xauth x11-utils xdg-utils fonts-ipafont-gothic fonts-ipafont-mincho
          libsm-dev libice-dev trayer)
# The workbook layer builds against the LibreOffice SDK and runs Calc headless. Any installed Calc
# serves; the headless one is added only when there is none, never replacing a user's suite.
packages+=(libreoffice-dev)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
installed libreoffice-calc || installed libreoffice-calc-nogui || missing+=(libreoffice-calc-nogui)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
