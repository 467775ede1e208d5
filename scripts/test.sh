#!/usr/bin/env bash
# Builds Zelbanje and runs every test: unit tests, GUI tests on Qt's offscreen platform,
# print tests against a private CUPS server with a PDF queue and the gesture stress test;
# then the core with its unit and GUI tests once more under clang's sanitizers, and every
# fuzz target for a while (ZELBANJE_FUZZ_SECONDS, default 30; 0 skips them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" --tests
bash "$root/scripts/check_format.sh"
bash "$root/scripts/build.sh"
build="${ZELBANJE_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
bash "$root/tests/print/private_cups.sh" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

echo "Sanitizer build (address, undefined behaviour, float-cast overflow):"
bash "$root/scripts/build_sanitized.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "${ZELBANJE_SANITIZE_BUILD_DIR:-$build-sanitize}" --output-on-failure -j "$(nproc)"

fuzz_seconds=${ZELBANJE_FUZZ_SECONDS:-30}
if [[ $fuzz_seconds -gt 0 ]]; then
  bash "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
