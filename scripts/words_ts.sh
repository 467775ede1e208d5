#!/bin/bash
# Brings the English translation of the document layer's and zelbanje-export's texts up to
# date with the sources: every words("Context", "...") call and WORDS_NOOP/WORDS_N_NOOP
# marker. New texts come in unfinished, vanished ones are marked so; then translate them.
#   bash scripts/words_ts.sh [TS_FILE]      (default translations/zelbanje-words_en.ts)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/zelbanje-words_en.ts}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# The lookup's own definition is not a text to translate.
mapfile -t sources < <(git ls-files 'document/*.cpp' 'document/*.h' 'export/*.cpp' 'export/*.h' |
                        grep -v '^document/words\.')
"$lupdate" -silent -locations none -source-language sl -target-language en \
  -tr-function-alias translate+=words,QT_TRANSLATE_NOOP+=WORDS_NOOP,QT_TRANSLATE_N_NOOP+=WORDS_N_NOOP \
  "${sources[@]}" -ts "$ts"
