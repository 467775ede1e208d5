#!/usr/bin/env bash
# Builds Zelbanje and starts the desktop program; arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh"
build="${ZELBANJE_BUILD_DIR:-$root/build}"
exec "$build/app/zelbanje" "$@"
