#!/bin/bash
# A translation is up to date with its sources: lupdate run by the translation's own update
# script on a copy changes nothing (no new text, none vanished), and no entry is unfinished.
#   ts_sync_test.sh UPDATE_SCRIPT TS_FILE
set -euo pipefail
update=$1 ts=$2
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
  echo "SKIP: $lupdate is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
LUPDATE=$lupdate bash "$update" "$work/copy.ts"
status=0
sources() { grep -o '<source>.*</source>' "$1" | sort; }
if ! cmp -s "$ts" "$work/copy.ts"; then
  echo "FAIL: $(basename "$ts") is not what lupdate makes of the sources; run bash $update"
  diff <(sources "$ts") <(sources "$work/copy.ts") | sed -n 's/^>/new:/p; s/^</vanished:/p'
  diff "$ts" "$work/copy.ts" | head -40
  status=1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"\|<translation></translation>\|<numerusform></numerusform>' "$ts"; then
  echo "FAIL: $(basename "$ts") has entries without an English text (above)"
  status=1
fi
exit $status
