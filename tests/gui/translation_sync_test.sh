#!/usr/bin/env bash
# The committed English catalogue is what lupdate makes of the sources today: no text of the
# program missing from it, none left in it that the program no longer has, and every entry
# translated.
#
#   translation_sync_test.sh LUPDATE SOURCE_DIR
set -uo pipefail

lupdate=$1
source_dir=$2
catalogue=$source_dir/translations/zelbanje_en.ts

if [[ ! -x $lupdate ]]; then
  echo "SKIP: lupdate is not installed ($lupdate)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/zelbanje_en.ts"
# The same command as the README's, on a copy: new texts would come in unfinished, texts no
# longer in the sources would be marked vanished, so any change shows as a difference.
(cd "$source_dir" && "$lupdate" -silent -I . -locations none app -ts "$work/zelbanje_en.ts") ||
  { echo "FAIL: lupdate did not run"; exit 1; }

status=0
if ! diff -u "$catalogue" "$work/zelbanje_en.ts"; then
  echo "FAIL: translations/zelbanje_en.ts is not in step with the sources (run lupdate)"
  status=1
fi
if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$catalogue"; then
  echo "FAIL: entries above are untranslated or no longer in the sources"
  status=1
fi
messages=$(grep -c '<message>' "$catalogue")
if (( messages == 0 )); then
  echo "FAIL: the catalogue holds no messages"
  status=1
fi
exit $status
