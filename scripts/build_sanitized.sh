#!/usr/bin/env bash
# Configures (once) and builds the clang sanitizer build (address, undefined behaviour,
# float-cast overflow) with the fuzz targets, next to the normal build dir. Arguments are
# passed to the build as targets (none: everything).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZELBANJE_BUILD_DIR:-$root/build}"
sanitized="${ZELBANJE_SANITIZE_BUILD_DIR:-$build-sanitize}"
if [[ ! -f "$sanitized/CMakeCache.txt" ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZELBANJE_SANITIZE=ON "${launcher[@]}" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$sanitized" -j "$(bash "$root/scripts/build_jobs.sh")" "${targets[@]}"
