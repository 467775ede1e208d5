#!/usr/bin/env bash
# The desktop program does not link Qt's printing support or libcups (its printing library,
# loaded at the first print, does), and the library shows no symbol but its entry point.
#
#   printing_not_linked_test.sh ZELBANJE PRINTING_LIBRARY
set -uo pipefail

program=$1
library=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

program_needs=$(needed "$program") || fail "readelf cannot read $program"
library_needs=$(needed "$library") || fail "readelf cannot read $library"
grep -q '^libQt6Widgets\.so' <<<"$program_needs" || fail "$program does not need Qt's widgets: $program_needs"
for name in libQt6PrintSupport libcups; do
  grep -q "^$name\.so" <<<"$program_needs" && fail "$program needs $name"
  grep -q "^$name\.so" <<<"$library_needs" || fail "$library does not need $name: $library_needs"
done

# Symbols the linker defines for every shared object aside.
shown=$(nm -D --defined-only "$library" | awk '{print $3}' | grep -vE '^(_edata|_end|__bss_start|_init|_fini)$')
[[ $shown == zelbanjeMakePrintSupport ]] || fail "$library shows more than its entry point: $shown"

[[ $failures -eq 0 ]] || exit 1
echo "ok"
