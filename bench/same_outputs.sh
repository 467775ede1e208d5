#!/usr/bin/env bash
# Makes every output zelbanje-export writes of some drawings, or compares two such sets by
# what must stay the same: .zel and .svg bytes, .dxf entities, PNG pixels, and PDF pages as
# pdftoppm -r 150 draws them and the text pdftotext finds (pages of another PDF writer count
# as the same when every ink pixel lies within a pixel of the other's, and the words agree).
#
#   same_outputs.sh make EXPORT DIR INPUT...
#   same_outputs.sh compare DIR_BEFORE DIR_AFTER
set -uo pipefail

make_outputs() {
  local export_bin=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  for input in "$@"; do
    local n
    n=$(basename "$input" | tr . _)
    "$export_bin" "$input" "$dir/$n.zel"
    "$export_bin" "$input" "$dir/$n.canvas.png"
    "$export_bin" "$input" "$dir/$n.canvas-figures.png" --no-dimensions --width 740
    "$export_bin" "$input" "$dir/$n.canvas.svg"
    "$export_bin" "$input" "$dir/$n.sheet.pdf"
    "$export_bin" "$input" "$dir/$n.sheet-a5.pdf" --a5
    "$export_bin" "$input" "$dir/$n.sheet.png" --sheet
    "$export_bin" "$input" "$dir/$n.sheet.svg" --sheet
    "$export_bin" "$input" "$dir/$n.dxf"
    "$export_bin" "$input" "$dir/$n.sheet.dxf" --sheet
  done
}

# Two DXF drawings entity by entity, in every block and in model space, through the DXF
# library: the same attributes apart from handles, where a three-point angle dimension may
# have become a two-line one measuring the same angle with the same number and block; and
# the same text before the entities (header, tables). Says how many angles changed form.
same_dxf_entities() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
import ezdxf

def text_before_entities(name):
    text = open(name, encoding="utf-8", errors="replace").read()
    return text[: text.find("\nENTITIES\n")]

def entities(doc):
    return [(block.name, e) for block in doc.blocks for e in block]

def attributes(e):
    d = e.dxfattribs()
    for key in ("handle", "owner"):
        d.pop(key, None)
    return d

before, after = sys.argv[1], sys.argv[2]
if text_before_entities(before) != text_before_entities(after):
    sys.exit("header, tables or blocks' records differ")
a, b = entities(ezdxf.readfile(before)), entities(ezdxf.readfile(after))
if len(a) != len(b):
    sys.exit(f"{len(a)} entities before, {len(b)} after")
angles = 0
for (block_a, x), (block_b, y) in zip(a, b):
    if block_a != block_b or x.dxftype() != y.dxftype():
        sys.exit(f"{block_a} {x.dxftype()} became {block_b} {y.dxftype()}")
    if x.dxftype() == "DIMENSION" and x.dimtype == 5 and y.dimtype == 2:
        if (x.dxf.text, x.dxf.geometry) != (y.dxf.text, y.dxf.geometry) or abs(
            x.get_measurement() - y.get_measurement()
        ) > 1e-9:
            sys.exit(f"the angle {x.dxf.text} changed")
        angles += 1
        continue
    if attributes(x) != attributes(y):
        sys.exit(f"{block_a} {x.dxftype()}: {attributes(x)} became {attributes(y)}")
print(f"{angles} angles as two lines")
PY
}

# How many ink pixels (darker than mid-grey) of page A lie farther than one pixel from every
# mark (any pixel clearly not white) of page B.
stray_ink() {
  convert "$1" -colorspace Gray -threshold 50% -negate \
    \( "$2" -colorspace Gray -threshold 75% -morphology Erode Square:1 \) \
    -compose Multiply -composite -format '%[fx:round(mean*w*h)]' info:
}

# Two PDFs drawn by different writers: pages of the same size whose ink lies within one
# pixel of the other's, both ways, and the same words.
pages_within_a_pixel() {
  local work=$1 page
  [[ $(ls "$work"/a-*.ppm | wc -l) == $(ls "$work"/b-*.ppm | wc -l) ]] || return 1
  for page in "$work"/a-*.ppm; do
    local other=${page/\/a-/\/b-}
    [[ $(identify -format '%wx%h' "$page") == $(identify -format '%wx%h' "$other") ]] || return 1
    [[ $(stray_ink "$page" "$other") == 0 && $(stray_ink "$other" "$page") == 0 ]] || return 1
  done
  cmp -s <(tr -s ' \n\f' '\n\n\n' <"$work/a.txt" | sort) <(tr -s ' \n\f' '\n\n\n' <"$work/b.txt" | sort)
}

compare_outputs() {
  local before=$1 after=$2 failures=0 work
  work=$(mktemp -d)
  for a in "$before"/*; do
    local name b verdict
    name=$(basename "$a")
    b=$after/$name
    if [[ ! -f $b ]]; then
      verdict="MISSING"
    else
      case $name in
        *.png)
          # Equal bytes are equal pixels; otherwise ImageMagick's compare counts the pixels.
          if cmp -s "$a" "$b" || [[ $(compare -metric AE "$a" "$b" null: 2>&1) == 0 ]]; then
            verdict="same pixels"
          else
            verdict="PIXELS DIFFER"
          fi ;;
        *.pdf)
          pdftoppm -r 150 "$a" "$work/a"
          pdftoppm -r 150 "$b" "$work/b"
          pdftotext "$a" "$work/a.txt"
          pdftotext "$b" "$work/b.txt"
          if cmp -s "$work/a-1.ppm" "$work/b-1.ppm" && cmp -s "$work/a.txt" "$work/b.txt"; then
            verdict="same pages and text"
          elif pages_within_a_pixel "$work"; then
            verdict="same words, pages within a pixel"
          else
            verdict="PAGES OR TEXT DIFFER"
          fi
          rm -f "$work"/* ;;
        *.dxf)
          if cmp -s "$a" "$b"; then
            verdict="same bytes"
          elif verdict=$(same_dxf_entities "$a" "$b" 2>&1); then
            verdict="same entities, $verdict"
          else
            verdict="ENTITIES DIFFER: $verdict"
          fi ;;
        *)
          if cmp -s "$a" "$b"; then verdict="same bytes"; else verdict="BYTES DIFFER"; fi ;;
      esac
    fi
    printf '%-40s %s\n' "$name" "$verdict"
    [[ $verdict == same* ]] || failures=$((failures + 1))
  done
  rm -rf "$work"
  echo "$failures outputs differ"
  [[ $failures -eq 0 ]]
}

case ${1:-} in
  make) shift; make_outputs "$@" ;;
  compare) shift; compare_outputs "$@" ;;
  *) echo "usage: same_outputs.sh make EXPORT DIR INPUT... | compare BEFORE AFTER" >&2; exit 2 ;;
esac
