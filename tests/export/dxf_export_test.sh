#!/usr/bin/env bash
# The DXF output of zelbanje-export as other programs see it: a DXF library's recover and
# audit find nothing to mend, a CAD program converts it to a PDF page, the program reads
# its figures back unchanged, and a failed write leaves what was there.
#
#   dxf_export_test.sh CASE EXPORT SOURCE_DIR
set -uo pipefail

case_name=$1
export_bin=$2
source_dir=$3
source "$source_dir/tests/support/system_reason.sh"
dimensioned=$source_dir/tests/data/vaja1_dimensioned.zel
vaja=$source_dir/examples/vaja1.vor

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-dxf-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

export_dxf() {
  env -u DISPLAY "$export_bin" "$@" >stdout 2>stderr || fail "zelbanje-export $* exited with $?: $(cat stderr)"
}

# The system's interpreter: the library is a Debian package, not in a private environment.
python=/usr/bin/python3

case $case_name in
  audit_finds_nothing)
    "$python" -c 'import ezdxf' 2>/dev/null || { echo "SKIP: python3-ezdxf is not installed"; exit 77; }
    export_dxf "$dimensioned" drawing.dxf
    export_dxf "$dimensioned" sheet.dxf --sheet
    export_dxf "$vaja" figures.dxf
    export_dxf "$source_dir/tests/data/dxf/nested_insert.dxf" again.dxf
    for f in drawing.dxf sheet.dxf figures.dxf again.dxf; do
      "$python" - "$f" >report 2>&1 <<'PY' || fail "$f: $(cat report)"
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
problems = [e.message for e in auditor.errors] + [f.message for f in auditor.fixes]
audit = doc.audit()
problems += [e.message for e in audit.errors] + [f.message for f in audit.fixes]
if problems:
    sys.exit("\n".join(problems))
msp = doc.modelspace()
dims = msp.query("DIMENSION")
if sys.argv[1] in ("drawing.dxf", "sheet.dxf") and len(dims) == 0:
    sys.exit("no dimensions")
for dim in dims:
    block = dim.get_geometry_block()
    if block is None or len(block) == 0:
        sys.exit(f"dimension {dim.dxf.handle} has no drawn block")
PY
    done
    ;;
  cad_program_converts)
    command -v librecad >/dev/null || { echo "SKIP: librecad is not installed"; exit 77; }
    export_dxf "$dimensioned" drawing.dxf --sheet
    # The PDF is named after the drawing: drawing.pdf.
    QT_QPA_PLATFORM=offscreen timeout 300 librecad dxf2pdf -p 210x297 -s 1 -f 0,0,0,0 \
      drawing.dxf >convert.log 2>&1 || fail "librecad dxf2pdf failed: $(cat convert.log)"
    [[ -s drawing.pdf ]] && head -c 5 drawing.pdf | grep -q '%PDF-' || fail "no PDF was made"
    # The sample's angle alone between its two arms, once with its dimension and once
    # without: the page with the dimension has more ink, its arc and number.
    "$python" - "$dimensioned" <<'PY' || fail "cannot make the angle's drawing"
import struct, sys
data = open(sys.argv[1], "rb").read()
count = struct.unpack_from("<h", data, 99)[0]
records = [bytearray(data[101 + 140 * i:241 + 140 * i]) for i in range(count)]
arms = [r for r in records if struct.unpack_from("<hhh", r) in ((0, 17500, 5000), (0, 14500, 3000))]
angles = [r for r in records if struct.unpack_from("<h", r)[0] == 5]
for r in arms:
    struct.pack_into("<h", r, 58, 0)  # the arms without their own dimensions
for name, kept in (("angle.zel", arms + angles), ("arms.zel", arms)):
    with open(name, "wb") as out:
        out.write(data[:99] + struct.pack("<h", len(kept)) + b"".join(kept))
PY
    ink() {
      pdftoppm -r 100 -gray "$1" "${1%.pdf}"
      "$python" -c '
import sys
data = open(sys.argv[1], "rb").read()
width, height = map(int, data.split(b"\n", 3)[1].split())
print(sum(1 for p in data[-width * height:] if p < 128))' "${1%.pdf}-1.pgm"
    }
    if command -v pdftoppm >/dev/null; then
      for drawing in angle arms; do
        export_dxf "$drawing.zel" "$drawing.dxf"
        QT_QPA_PLATFORM=offscreen timeout 300 librecad dxf2pdf -p 210x297 -s 1 -f 0,0,0,0 \
          "$drawing.dxf" >convert.log 2>&1 || fail "librecad dxf2pdf $drawing.dxf: $(cat convert.log)"
      done
      grep -q 'DIMENSION' angle.dxf && ! grep -q 'DIMENSION' arms.dxf || fail "the angle's files are wrong"
      with=$(ink angle.pdf) without=$(ink arms.pdf)
      # At 100 dpi the arc with its arrows and the number are some 180 dark pixels.
      [[ $with -gt $((without + 100)) ]] ||
        fail "the angle dimension left no ink: $with dark pixels with it, $without without"
    fi
    # The CAD program strokes its texts, so the page is checked for ink, not for words.
    if command -v pdftoppm >/dev/null; then
      pdftoppm -r 30 -gray drawing.pdf page
      dark=$("$python" -c '
import sys
data = open(sys.argv[1], "rb").read()
header = data.split(b"\n", 3)
width, height = map(int, header[1].split())
pixels = data[-width * height:]
print(sum(1 for p in pixels if p < 128))' page-1.pgm)
      [[ $dark -gt 1000 ]] || fail "the PDF page is nearly empty ($dark dark pixels)"
    fi
    ;;
  angles_are_two_line_dimensions)
    "$python" -c 'import ezdxf' 2>/dev/null || { echo "SKIP: python3-ezdxf is not installed"; exit 77; }
    for scale in 1:1 1:2 5:1; do
      export_dxf "$dimensioned" "angles-$scale.dxf" --scale "$scale"
    done
    # The sample's one angle dimension reads 34 degrees; at every scale the library measures
    # the same angle between its two lines, and finds no three-point angle.
    "$python" - angles-*.dxf >report 2>&1 <<'PY' || fail "$(cat report)"
import sys
import ezdxf
for name in sys.argv[1:]:
    dims = ezdxf.readfile(name).modelspace().query("DIMENSION")
    types = [d.dimtype for d in dims]
    if types.count(2) != 1 or 5 in types:
        sys.exit(f"{name}: dimension types {types}")
    angle = next(d for d in dims if d.dimtype == 2)
    if angle.dxf.text != "34%%d" or abs(angle.get_measurement() - 34) > 0.5:
        sys.exit(f"{name}: the angle reads {angle.get_measurement()} for {angle.dxf.text}")
PY
    ;;
  round_trip_keeps_figures)
    # The sample's figures, dimensioned, written as DXF and converted back: the same
    # dimensioning file as the plain sample gives.
    export_dxf "$vaja" plain.zel
    export_dxf "$dimensioned" drawing.dxf
    export_dxf drawing.dxf back.zel
    grep -q 'Izpu' stderr || fail "the left-out dimensions were not reported: $(cat stderr)"
    cmp plain.zel back.zel || fail "the figures changed on the way through DXF"
    export_dxf "$vaja" figures.dxf
    export_dxf figures.dxf figures.zel
    [[ ! -s stderr ]] || fail "a drawing without dimensions reported: $(cat stderr)"
    cmp plain.zel figures.zel || fail "the figures changed on the way through DXF"
    ;;
  failed_write_keeps_old_file)
    # A folder the file cannot replace (as root, permissions would not stop the write).
    mkdir -p folder/drawing.dxf
    echo "old" >folder/drawing.dxf/kept
    env -u DISPLAY "$export_bin" "$dimensioned" folder/drawing.dxf >stdout 2>stderr
    status=$?
    [[ $status -eq 1 ]] || fail "exit status $status, not 1"
    grep -qF 'ni mogoče zapisati folder/drawing.dxf: ' stderr || fail "no reason given: $(cat stderr)"
    [[ $(cat folder/drawing.dxf/kept) == old ]] || fail "the folder's file changed"
    [[ $(ls -A folder | wc -l) -eq 1 ]] || fail "a temporary file was left: $(ls -A folder)"
    # A folder that does not exist.
    env -u DISPLAY "$export_bin" "$dimensioned" missing/drawing.dxf >stdout 2>stderr
    [[ $? -eq 1 ]] || fail "a missing folder did not fail"
    grep -qF "$(system_reason 2)" stderr || fail "no reason given: $(cat stderr)"
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac

[[ $failures -eq 0 ]]
