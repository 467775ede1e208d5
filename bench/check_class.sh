#!/usr/bin/env bash
# Times the teacher's check of a class: the key is the 500-slot drawing of
# make_big_drawing, the pupils PUPILS copies of it (each sheet with its legend, the key's
# own legibility problems on it); --check --out-dir is run with one worker and with the
# default (one per processor), beside the batch export of the same pupils' plain sheets,
# and the medians of RUNS interleaved runs and their ratios are printed. Run by hand; nothing
# here asserts a time.
#
#   check_class.sh EXPORT MAKE_BIG_DRAWING [PUPILS [RUNS]]
set -euo pipefail
export_bin=$(realpath "$1")
make_big=$(realpath "$2")
pupils=${3:-300}
runs=${4:-5}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-check-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$make_big" "$work/big.vor" "$work/key.zel" >/dev/null
mkdir -p "$work/class"
for i in $(seq -w 1 "$pupils"); do cp "$work/key.zel" "$work/class/p$i.zel"; done
names=("$work"/class/*.zel)

one="$export_bin --check $work/key.zel ${names[*]} --out-dir $work/one --jobs 1"
all="$export_bin --check $work/key.zel ${names[*]} --out-dir $work/all"
batch="$export_bin --out-dir $work/batch --sheet ${names[*]}"
mapfile -t medians < <(python3 "$here/interleaved_runs.py" "$runs" "$one" "$all" "$batch")

# The outputs of one worker and of many are the same (their words; the test suite compares
# pages too).
for f in "$work"/one/*.pdf; do
  cmp -s <(pdftotext "$f" -) <(pdftotext "$work/all/$(basename "$f")" -) ||
    echo "check_class.sh: $(basename "$f") differs between one worker and many" >&2
done
cmp -s "$work/one/summary.csv" "$work/all/summary.csv" || echo "check_class.sh: summary.csv differs" >&2

printf '| %-44s | %10s |\n' "measure ($pupils pupils, $(nproc) processors)" "median"
printf '|%s|%s|\n' "----------------------------------------------" "------------"
printf '| %-44s | %7.0f ms |\n' "--check --out-dir --jobs 1" "${medians[0]}"
printf '| %-44s | %7.0f ms |\n' "--check --out-dir (default workers)" "${medians[1]}"
printf '| %-44s | %7.0f ms |\n' "batch export of the same sheets" "${medians[2]}"
python3 - "${medians[@]}" <<'PY'
import sys
one, many, batch = map(float, sys.argv[1:])
print(f"| {'default workers / one worker':44} | {many / one:10.3f} |")
print(f"| {'check with its legends / batch export':44} | {many / batch:10.3f} |")
PY
