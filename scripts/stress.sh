#!/usr/bin/env bash
# Builds Zelbanje and runs the gesture stress test with GESTURES random gestures (default
# 100000) from SEED (default the test's own) on Qt's offscreen platform.
#
#   scripts/stress.sh [GESTURES] [SEED]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" >/dev/null
build="${ZELBANJE_BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen "$build/tests/stress/gesture_stress_test" "${1:-100000}" ${2:+"$2"}
