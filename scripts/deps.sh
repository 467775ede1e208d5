#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
# Quick when everything is there: it only asks dpkg.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev libdxflib-dev zlib1g-dev
  fonts-osifont fonts-liberation2 fontconfig
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libcairo2-dev libfreetype-dev
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(cups printer-driver-cups-pdf poppler-utils xvfb xauth xdotool desktop-file-utils
    shared-mime-info lintian appstream man-db qpdf clang clang-format libclang-rt-14-dev ccache python3-ezdxf librecad)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
