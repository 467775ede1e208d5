#!/usr/bin/env bash
# zelbanje-export --audit on the exercise, its dimensioned file and small drawings: the
# reports' words, the JSON and the exit status.
#
#   audit_test.sh EXPORT SOURCE_DIR
set -uo pipefail

export_bin=$1
source_dir=$2
vaja=$source_dir/examples/vaja1.vor
dimensioned=$source_dir/tests/data/vaja1_dimensioned.zel

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-audit-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
run() {
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$export_bin" "$@" >stdout 2>stderr
}

# A rectangle with a hole: the hole has neither its diameter nor its position.
printf 'L 200 200 1200 200\nL 1200 200 1200 800\nL 1200 800 200 800\nL 200 800 200 200\nC 600 400 100\n' >hole.vor

run --audit hole.vor "$vaja"
[[ $? -eq 0 ]] || fail "--audit of readable files exited with $?: $(cat stderr)"
python3 - stdout <<'PY' || fail "the text report: $(cat stdout)"
import sys
text = open(sys.argv[1], encoding="utf-8").read()
first, second = text.split("\n\n")
lines = first.splitlines()
assert lines[0] == "hole.vor", lines
assert lines[1] == "Kotiranje ni popolno: 5 ugotovitev.", lines
assert lines[2] == "1. manjka premer: krožnica pri 60, 40 mm", lines
assert "2. nedoločena lega (vodoravno): črta od 20, 20 do 120, 20 mm" in lines, lines
assert "5. nedoločena lega (navpično): krožnica pri 60, 40 mm" in lines, lines
assert second.splitlines()[0].endswith("vaja1.vor"), second
PY

run --audit "$dimensioned" --json
[[ $? -eq 0 ]] || fail "--audit --json exited with $?: $(cat stderr)"
python3 - stdout <<'PY' || fail "the JSON report: $(cat stdout)"
import json, sys
reports = json.load(open(sys.argv[1], encoding="utf-8"))
assert len(reports) == 1, reports
r = reports[0]
assert r["complete"] is False, r
kinds = [f["kind"] for f in r["findings"]]
assert "redundant" in kinds, kinds
assert [f["n"] for f in r["findings"]] == list(range(1, len(kinds) + 1)), r
assert all(f["text"] for f in r["findings"] + r["legibility"]), r
assert r["legibility"] and r["legibility"][0]["text"].startswith("številka na črti"), r
PY

echo "no drawing" >broken.zel
run --audit hole.vor broken.zel missing.vor
[[ $? -eq 1 ]] || fail "--audit with unreadable files did not exit with 1"
grep -qF "hole.vor" stdout || fail "hole.vor not audited beside the unreadable ones: $(cat stdout)"
grep -qF "broken.zel ni zelbanje" stderr || fail "broken.zel not told: $(cat stderr)"
grep -qF "ni mogoče odpreti missing.vor" stderr || fail "missing.vor not told: $(cat stderr)"

# The proposals complete the drawing; the exercise's small hole has no legible place.
run --propose "$vaja" proposed.zel
[[ $? -eq 0 ]] || fail "--propose exited with $?: $(cat stderr)"
grep -qF "brez čitljive lege: ⌀12 (krožnica pri 55, 60 mm)" stdout ||
  fail "the small hole's number is not listed: $(cat stdout)"
run --audit proposed.zel
grep -qxF "Kotiranje je popolno." stdout || fail "after --propose: $(cat stdout)"
run --propose hole.vor hole.png
[[ $? -eq 2 ]] || fail "--propose into a picture did not exit with 2"
run --propose missing.vor out.zel
[[ $? -eq 1 ]] || fail "--propose of a missing file did not exit with 1"
[[ ! -e out.zel ]] || fail "--propose of a missing file wrote out.zel"

run --audit
[[ $? -eq 2 ]] || fail "--audit without a file did not exit with 2"
grep -qF -- "--audit potrebuje vsaj eno DATOTEKO" stderr || fail "no message: $(cat stderr)"
run --audit hole.vor --sheet
[[ $? -eq 2 ]] || fail "--audit with --sheet did not exit with 2"
run --help
grep -q -- '--audit DATOTEKA' stdout || fail "--help does not explain --audit"
grep -q -- '--propose VHOD' stdout || fail "--help does not explain --propose"

[[ $failures -eq 0 ]] || exit 1
echo "ok"
