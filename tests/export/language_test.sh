#!/usr/bin/env bash
# zelbanje-export speaks Slovenian, and English only when LANGUAGE starts with "en": its help,
# its errors, its reports and progress, each run in several environments. The system's own
# reasons come as the system words them there.
#
#   language_test.sh EXPORT SOURCE_DIR
set -uo pipefail

export_bin=$1
source_dir=$2
source "$source_dir/tests/support/system_reason.sh"
vaja=$source_dir/examples/vaja1.vor

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-language-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$source_dir/tests/data/dxf/left_out.dxf" .
printf 'AutoCAD Binary DXF\r\n\032\0' >binary.dxf

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The environment (variables set; LANGUAGE is unset unless named) and the language expected.
environments=(
  "LANGUAGE=sl sl"
  "LANGUAGE=en_GB:en en"
  "LANGUAGE=en en"
  "LANG=en_US.UTF-8 sl"    # a machine set up in English still speaks Slovenian
  "LANGUAGE=sl_SI:en sl"   # English only as a fallback is not a request for it
  "LANGUAGE=EN sl"         # the rule is the lower-case prefix
)

# STREAM | Slovenian | English | arguments; REASON stands for the reason of a missing file.
cases=(
  "stdout|Uporaba: zelbanje-export VHOD IZHOD [možnosti]|Usage: zelbanje-export INPUT OUTPUT [options]|--help"
  "stderr|zelbanje-export: potrebna sta VHOD in IZHOD|zelbanje-export: INPUT and OUTPUT are needed|$vaja"
  "stderr|Za več podatkov poženite 'zelbanje-export --help'.|Try 'zelbanje-export --help' for more information.|$vaja x.png --colour"
  "stderr|zelbanje-export: ni mogoče odpreti missing.vor: REASON|zelbanje-export: cannot open missing.vor: REASON|missing.vor x.png"
  "stderr|left_out.dxf: Iz risbe je prebran 1 lik. Izpuščeno: 3 kote, 1 opisna črta,|left_out.dxf: 1 figure was read from the drawing. Left out: 3 dimensions, 1 leader,|left_out.dxf x.zel"
  "stderr|Vsebina datoteke ni zapisana v pravilnem formatu ! (datoteka je dvojiška)|The contents of the file are not in the right format! (the file is binary)|binary.dxf x.zel"
  "stdout|1. manjka premer: krožnica pri 55, 60 mm|1. missing diameter: circle at 55, 60 mm|--audit $vaja"
  "stderr|vhodi: 1, zapisani: 1, neuspeli: 0|inputs: 1, written: 1, failed: 0|--out-dir out $vaja"
)

for environment in "${environments[@]}"; do
  read -r assignment language <<<"$environment"
  reason=$(env -u LANGUAGE "$assignment" bash -c "source '$source_dir/tests/support/system_reason.sh'; system_reason 2")
  for c in "${cases[@]}"; do
    IFS='|' read -r stream slovenian english arguments <<<"$c"
    if [[ $language == sl ]]; then want=$slovenian other=$english; else want=$english other=$slovenian; fi
    want=${want//REASON/$reason}
    other=${other%%REASON*}
    # shellcheck disable=SC2086  # the arguments are words without spaces
    env -u LANGUAGE -u DISPLAY "$assignment" QT_QPA_PLATFORM=offscreen "$export_bin" $arguments \
      >stdout 2>stderr
    grep -qF -- "$want" "$stream" ||
      fail "$assignment, $arguments: no '$want' in $stream: $(cat "$stream")"
    ! grep -qF -- "$other" stdout stderr ||
      fail "$assignment, $arguments: the other language's '$other' is there: $(cat stdout stderr)"
    rm -rf out x.zel x.png
  done
done

# The manual page is made from the Slovenian help whatever the build's language.
LANGUAGE=en bash "$source_dir/packaging/help_to_man.sh" "$export_bin" 1.0 >page.1 ||
  fail "help_to_man.sh failed"
grep -qF 'Uporaba: zelbanje-export VHOD IZHOD' page.1 || fail "the manual page is not Slovenian: $(head -20 page.1)"
grep -qF 'Usage:' page.1 && fail "the manual page holds the English help"

[[ $failures -eq 0 ]]
