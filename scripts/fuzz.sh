#!/usr/bin/env bash
# Builds the fuzz targets (with the sanitizer build) and runs them all at once for SECONDS
# (default 60), each from its seed corpus in fuzz/corpus/NAME; the corpora grow in the
# build dir, not here.
# Exits non-zero when a target found a crash, a leak, a hang or an allocation beyond the
# limit; the input that did it is left in the build dir's fuzz-findings/.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="${ZELBANJE_BUILD_DIR:-$root/build}"
sanitized="${ZELBANJE_SANITIZE_BUILD_DIR:-$build-sanitize}"
export ZELBANJE_SANITIZE_BUILD_DIR=$sanitized

targets=()
for seeds in "$root"/fuzz/corpus/*/; do targets+=("fuzz_$(basename "$seeds")"); done
bash "$root/scripts/build_sanitized.sh" "${targets[@]}" >/dev/null

findings=$sanitized/fuzz-findings
mkdir -p "$findings"
run_target() {
  local name=$1 corpus=$sanitized/fuzz-corpus/$1 log=$sanitized/fuzz-$1.log
  mkdir -p "$corpus"
  # Debian's dxflib is not instrumented: the limits catch what the pre-pass lets through.
  "$sanitized/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=25 \
    -rss_limit_mb=1024 -malloc_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1
  echo $? >"$sanitized/fuzz-$name.status"
}

names=()
for t in "${targets[@]}"; do names+=("${t#fuzz_}"); done
# All at once, so the run takes SECONDS however many processors there are.
for name in "${names[@]}"; do
  rm -f "$sanitized/fuzz-$name.status"
  (set +e; run_target "$name") &
done
wait

failed=0
for name in "${names[@]}"; do
  status=$(cat "$sanitized/fuzz-$name.status" 2>/dev/null || echo "lost")
  log=$sanitized/fuzz-$name.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if [[ $status == 0 ]]; then
    echo "fuzz $name: $runs executions in ${seconds} s, nothing found"
  else
    failed=1
    echo "fuzz $name: FAILED after $runs executions (exit $status); see $log"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 5 || true
  fi
done
exit $failed
