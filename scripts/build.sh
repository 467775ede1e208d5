#!/usr/bin/env bash
# Configures (once) and builds everything into build/, or only the targets named:
#   build.sh [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZELBANJE_BUILD_DIR:-$root/build}"
# A CI run treats compiler warnings as errors; a user's build only shows them.
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELBANJE_WERROR=$werror \
    "${launcher[@]}" >/dev/null
elif [[ $werror == ON ]] && ! grep -qx 'ZELBANJE_WERROR:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DZELBANJE_WERROR=ON >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
jobs=$(bash "$root/scripts/build_jobs.sh")
cmake --build "$build" -j "$jobs" "${targets[@]}"
