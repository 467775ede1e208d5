#!/usr/bin/env bash
# Builds Zelbanje and runs every test: unit tests, GUI tests on Qt's offscreen platform and
# print tests against a private CUPS server with a PDF queue.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" --tests
bash "$root/scripts/build.sh"
build="${ZELBANJE_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
bash "$root/tests/print/private_cups.sh" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
