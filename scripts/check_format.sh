#!/usr/bin/env bash
# Checks that every C++ file is formatted as the committed .clang-format says; lists the
# files that are not and fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror 2>/dev/null; then
  echo "Not formatted (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i):" >&2
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run 2>&1 | grep -o '^[^:]*\.\(cpp\|h\)' | sort -u >&2
  exit 1
fi
