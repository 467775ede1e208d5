#!/usr/bin/env bash
# Builds the desktop program and zelbanje-export (not the tests, benchmarks or fuzz targets:
# scripts/test.sh builds those) and starts the program; arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build="${ZELBANJE_BUILD_DIR:-$root/build}"
if [[ ! -x $build/app/zelbanje ]]; then
  echo "Zelbanje: building the program for the first time (a few minutes on a slow computer) ..."
fi
bash "$root/scripts/build.sh" zelbanje zelbanje-export
exec "$build/app/zelbanje" "$@"
