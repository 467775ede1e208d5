#!/usr/bin/env bash
# Runs the built zelbanje-export on small files, as a teacher's script would, without a
# display, and checks what it leaves behind.
#
#   export_test.sh CASE EXPORT SOURCE_DIR
set -uo pipefail

case_name=$1
export_bin=$2
source_dir=$3
vaja=$source_dir/examples/vaja1.vor

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-export-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

source "$source_dir/tests/support/system_reason.sh"
no_space=$(system_reason 28)  # ENOSPC

# No display at all: the command must choose its own platform.
run() {
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$export_bin" "$@" >stdout 2>stderr
}

# The words of a command line as one, run without a display.
run_words() {
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$@" >stdout 2>stderr
}

expect_ok() {
  run "$@" || fail "zelbanje-export $* exited with $?: $(cat stderr)"
}

# expect_refusal STATUS MESSAGE ARGS...: the exit status and a part of the message.
expect_refusal() {
  local want=$1 message=$2
  shift 2
  run "$@"
  local status=$?
  [[ $status -eq $want ]] || fail "zelbanje-export $* exited with $status, not $want"
  grep -qF -- "$message" stderr || fail "zelbanje-export $*: no '$message' in: $(cat stderr)"
}

# Only the named files may be in the folder (no output of a failed run, no temporaries).
expect_files() {
  local listing
  listing=$(ls -A | grep -v -x -e stdout -e stderr | sort | tr '\n' ' ')
  [[ "$listing" == "$* " || ( -z "$listing" && $# -eq 0 ) ]] ||
    fail "files in the folder: '$listing', expected '$*'"
}

word16() { od -An -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }
png_size() { od -An -t u1 -j 16 -N 8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

# A dimensioning file of the exercise with its drawing data filled in.
filled_zel() {
  expect_ok "$vaja" "$1"
  printf 'Vaja 1\0' | dd of="$1" bs=1 seek=24 conv=notrunc status=none
  printf 'Ana Kos\0' | dd of="$1" bs=1 seek=49 conv=notrunc status=none
  printf '\xd1\x07\x07\x03' | dd of="$1" bs=1 seek=68 conv=notrunc status=none  # 7.3.2001
  printf 'OS Trnovo\0' | dd of="$1" bs=1 seek=72 conv=notrunc status=none
}

# The check's files: key.zel, ana.zel (one dimension left out, one wrong, one twice),
# bor.zel (another drawing) and mnogo.zel (seventy extra dimensions), written by the
# program's own table and writer.
make_check_files() {
  "$ZELBANJE_MAKE_CHECK_FILES" "$vaja" . || fail "cannot make the check's files"
}

# expect_lines FILE TEXT...: every text is in the file.
expect_lines() {
  local file=$1
  shift
  for t in "$@"; do grep -qF -- "$t" "$file" || fail "'$t' is not in $file: $(cat "$file")"; done
}

labels=(KOS PREDMET POZ. MATERIAL MERE MER. RISAL DAT. PREG. "OSNOVNA ŠOLA" 1:1)

expect_text() {
  local pdf=$1
  shift
  pdftotext -layout "$pdf" text.txt 2>/dev/null || fail "pdftotext cannot read $pdf"
  for t in "$@"; do grep -qF -- "$t" text.txt || fail "'$t' is not in the text of $pdf"; done
  rm -f text.txt
}

case $case_name in
  rewrite_is_identical)
    expect_ok "$vaja" a.zel
    expect_ok a.zel b.zel
    cmp -s a.zel b.zel || fail "a.zel and b.zel differ"
    [[ $(stat -c %s a.zel) -eq $((101 + 140 * 18)) ]] || fail "a.zel is $(stat -c %s a.zel) bytes"
    [[ $(word16 a.zel 97) -eq 1850 ]] || fail "canvas width $(word16 a.zel 97), not 1850"
    [[ $(word16 a.zel 99) -eq 18 ]] || fail "record count $(word16 a.zel 99), not 18"
    expect_ok "$vaja" c.zel --width 740
    [[ $(word16 c.zel 97) -eq 740 ]] || fail "canvas width $(word16 c.zel 97), not 740"
    filled_zel d.zel
    expect_ok d.zel e.zel
    cmp -s d.zel e.zel || fail "the drawing data did not survive a rewrite"
    expect_files a.zel b.zel c.zel d.zel e.zel
    ;;
  canvas_pictures)
    expect_ok "$vaja" v.png
    [[ $(png_size v.png) == 1850x2498 ]] || fail "v.png is $(png_size v.png)"
    # A drawing of three colours is written as a palette image (colour type 3).
    [[ $(od -An -t u1 -j 25 -N 1 v.png | tr -d ' ') -eq 3 ]] || fail "v.png is not a palette image"
    expect_ok "$vaja" small.PNG --width 740 --no-dimensions
    [[ $(png_size small.PNG) == 740x999 ]] || fail "small.PNG is $(png_size small.PNG)"
    expect_ok "$vaja" v.svg
    grep -q '<svg' v.svg || fail "v.svg is no SVG"
    grep -q 'Merilo 1:1' v.svg || fail "the text of the drawing is not in v.svg"
    grep -q '^<svg width="185mm" height="249.75mm"$' v.svg || fail "v.svg declares $(grep '^<svg' v.svg)"
    grep -q '^ viewBox="0 0 1850 2498"$' v.svg || fail "v.svg's view box is $(grep viewBox v.svg)"
    expect_files small.PNG v.png v.svg
    ;;
  thumbnails)
    # The file managers' command, word for word from the thumbnailer entry, with the
    # program found on the PATH as they find it.
    exec_line=$(sed -n 's/^Exec=//p' "$source_dir/resources/zelbanje.thumbnailer")
    mkdir bin && ln -s "$export_bin" bin/zelbanje-export
    for size in 128 256; do
      command=${exec_line//%s/$size}
      command=${command//%i/$source_dir/tests/data/vaja1_dimensioned.zel}
      command=${command//%o/$work/thumb-$size.png}
      PATH=$work/bin:$PATH run_words $command || fail "the thumbnailer's '$command' exited with $?: $(cat stderr)"
      [[ $(png_size "thumb-$size.png") == ${size}x${size} ]] || fail "thumb-$size.png is $(png_size "thumb-$size.png")"
    done
    rm -r bin
    # A thumbnail of a .vor, named as file managers name their temporaries, and the refusals.
    expect_ok --thumbnail 96 "$vaja" thumb.tmp
    [[ $(png_size thumb.tmp) == 96x96 ]] || fail "thumb.tmp is $(png_size thumb.tmp)"
    expect_refusal 2 "--thumbnail mora biti celo število od 1 do 4096: 0" --thumbnail 0 "$vaja" t.png
    expect_refusal 2 "--thumbnail sprejme le VELIKOST, VHOD in IZHOD" --thumbnail 64 "$vaja" t.png --sheet
    expect_refusal 2 "--thumbnail potrebuje VHOD in IZHOD" --thumbnail 64 "$vaja"
    expect_refusal 1 "ni mogoče odpreti missing.zel" --thumbnail 64 missing.zel t.png
    expect_files thumb-128.png thumb-256.png thumb.tmp
    ;;
  sheet_outputs)
    filled_zel d.zel
    expect_ok d.zel sheet.pdf --sheet
    expect_text sheet.pdf "${labels[@]}" "Vaja 1" "Ana Kos" "7.3.2001" "OS Trnovo"
    pdfinfo sheet.pdf | grep -q 'A4' || fail "sheet.pdf is not an A4 page"
    expect_ok d.zel a5.pdf --a5
    pdfinfo a5.pdf | grep -q 'A5' || fail "a5.pdf is not an A5 page"
    expect_text a5.pdf "${labels[@]}" "Vaja 1"
    expect_ok "$vaja" sheet.png --sheet
    [[ $(png_size sheet.png) == 1240x1754 ]] || fail "sheet.png is $(png_size sheet.png)"
    expect_ok "$vaja" sheet.svg --sheet
    grep -qF 'PREDMET' sheet.svg || fail "the title block is not in sheet.svg"
    grep -q '^<svg width="210mm" height="297mm"$' sheet.svg || fail "sheet.svg declares $(grep '^<svg' sheet.svg)"
    expect_ok "$vaja" a5.svg --sheet --a5
    grep -q '^<svg width="210mm" height="148mm"$' a5.svg || fail "a5.svg declares $(grep '^<svg' a5.svg)"
    expect_files a5.pdf a5.svg d.zel sheet.pdf sheet.png sheet.svg
    ;;
  sheet_size)
    # The size lives in header byte 18: '5' for A5, 0 for A4 as in every older file.
    expect_ok "$vaja" a4.zel
    expect_ok "$vaja" a5.zel --a5
    [[ $(od -An -tu1 -j 18 -N 1 a4.zel | tr -d ' ') -eq 0 ]] || fail "byte 18 of a4.zel is not 0"
    [[ $(od -An -c -j 18 -N 1 a5.zel | tr -d ' ') == 5 ]] || fail "byte 18 of a5.zel is not '5'"
    [[ $(cmp -l a4.zel a5.zel | awk '{print $1}' | tr '\n' ' ') == "19 " ]] ||
      fail "a4.zel and a5.zel differ elsewhere than at byte 18"
    expect_ok a5.zel kept.zel
    cmp -s a5.zel kept.zel || fail "rewriting a5.zel lost its sheet size"
    expect_ok a5.zel made-a4.zel --a4
    cmp -s a4.zel made-a4.zel || fail "--a4 did not give the A4 file"
    expect_ok a5.zel from-file.pdf
    pdfinfo from-file.pdf | grep -q 'A5' || fail "a5.zel did not print as A5"
    expect_ok a5.zel forced.pdf --a4
    pdfinfo forced.pdf | grep -q 'A4' || fail "--a4 did not print a5.zel as A4"
    expect_ok a4.zel plain.pdf
    pdfinfo plain.pdf | grep -q 'A4' || fail "a4.zel did not print as A4"
    expect_refusal 2 "se izključujeta" a5.zel x.pdf --a4 --a5
    expect_refusal 2 "--a4 in --a5 veljata" "$vaja" x.png --a4
    run --help
    grep -q -- '--a4, --a5' stdout || fail "--help does not explain --a4"
    grep -q -- 'vhod .zel' stdout || fail "--help does not say a .zel keeps its size"
    expect_files a4.zel a5.zel forced.pdf from-file.pdf kept.zel made-a4.zel plain.pdf
    ;;
  refused_and_damaged_inputs)
    cp "$vaja" notzel.zel
    echo keep >out.png
    expect_refusal 1 "ni zelbanje" notzel.zel out.png
    [[ $(cat out.png) == keep ]] || fail "a refused input changed the existing output"
    expect_refusal 1 "ni zelbanje" notzel.zel new.pdf
    expect_ok "$vaja" full.zel
    head -c $((101 + 140 * 17 + 70)) full.zel >cut.zel
    expect_refusal 1 "prebranih je 17 od 18 zapisov" cut.zel new.zel
    head -c 60 full.zel >short.zel
    expect_refusal 1 "je poškodovana" short.zel new.zel
    expect_refusal 1 "ni mogoče odpreti" missing.vor new.png
    mkdir folder.vor
    expect_refusal 1 "to je mapa" folder.vor new.png
    expect_refusal 1 "ni mogoče zapisati" "$vaja" no/such/folder/new.zel
    expect_refusal 1 "ni mogoče zapisati" "$vaja" no/such/folder/new.pdf
    rmdir folder.vor
    expect_files cut.zel full.zel notzel.zel out.png short.zel
    ;;
  bad_options)
    expect_refusal 2 "potrebna sta VHOD in IZHOD" "$vaja"
    expect_refusal 2 "neznana možnost --colour" "$vaja" a.png --colour
    expect_refusal 2 "--width mora biti celo število" "$vaja" a.png --width 0
    expect_refusal 2 "--width mora biti celo število" "$vaja" a.png --width wide
    expect_refusal 2 "--width potrebuje število pik" "$vaja" a.png --width
    expect_refusal 2 ".vor ali .zel" drawing.txt a.png
    expect_refusal 2 ".zel, .png, .svg ali .pdf" "$vaja" a.jpg
    expect_refusal 2 "--a4 in --a5 veljata" "$vaja" a.png --a5
    expect_refusal 2 "--sheet izriše" "$vaja" a.zel --sheet
    expect_refusal 2 "nobenega IZHODA" "$vaja" a.pdf --print
    expect_refusal 2 "nepričakovan argument" "$vaja" a.png b.png
    run --help || fail "--help exited with $?"
    grep -q -- '--print \[VRSTA\]' stdout || fail "--help does not explain --print"
    expect_files
    ;;
  disk_full)
    # Every output over an existing file on a file system that fills up while it is written.
    mnt=$work/small
    mkdir "$mnt"
    if ! mount -t tmpfs -o size=256k tmpfs "$mnt" 2>/dev/null; then
      echo "cannot mount a small file system here (not root, or not allowed): skipped"
      exit 77
    fi
    trap 'umount "$mnt" 2>/dev/null; rm -rf "$work"' EXIT
    printf 'L 10 10 20 20\n' >small.vor
    for kind in zel png svg pdf; do
      expect_ok "$vaja" "reference.$kind"
      failures_seen=0
      for free_kb in 0 4 8; do
        rm -f "$mnt"/*
        expect_ok small.vor "$mnt/out.$kind"
        cp "$mnt/out.$kind" old.out
        cat /dev/zero >"$mnt/fill" 2>/dev/null
        truncate -s "-${free_kb}K" "$mnt/fill"
        if run "$vaja" "$mnt/out.$kind"; then
          # A complete new file: the same bytes as on a roomy disk (a PDF holds its time).
          if [[ $kind == pdf ]]; then
            [[ $(stat -c %s "$mnt/out.$kind") -eq $(stat -c %s reference.pdf) ]] &&
              pdfinfo "$mnt/out.pdf" >/dev/null 2>&1 || fail "out.pdf with ${free_kb}K free is incomplete"
          else
            cmp -s "$mnt/out.$kind" "reference.$kind" || fail "out.$kind with ${free_kb}K free is incomplete"
          fi
        else
          failures_seen=$((failures_seen + 1))
          cmp -s "$mnt/out.$kind" old.out || fail "a failed .$kind write with ${free_kb}K free changed the old file"
          grep -qF "$no_space" stderr || fail ".$kind with ${free_kb}K free: $(cat stderr)"
        fi
        listing=$(ls -A "$mnt" | tr '\n' ' ')
        [[ $listing == "fill out.$kind " ]] || fail "left on the full disk: $listing"
      done
      [[ $failures_seen -gt 0 ]] || fail ".$kind never failed on a full disk"
    done
    # The print job's spool file on a full temporary folder: no job, the reason told.
    if [[ -n "${ZELBANJE_PRIVATE_CUPS:-}" ]]; then
      rm -f "$mnt"/*
      cat /dev/zero >"$mnt/fill" 2>/dev/null
      TMPDIR=$mnt run "$vaja" --print
      status=$?
      [[ $status -eq 1 ]] || fail "--print on a full temporary folder exited with $status"
      grep -qF "$no_space" stderr || fail "--print on a full disk: $(cat stderr)"
    fi
    rm -f small.vor old.out reference.*
    expect_files small
    ;;
  dxf_inputs)
    dxf=$source_dir/tests/data/dxf
    expect_ok "$dxf/entity_kinds.dxf" kinds.zel
    [[ $(word16 kinds.zel 99) -eq 4 ]] || fail "kinds.zel holds $(word16 kinds.zel 99) records, not 4"
    grep -qF "entity_kinds.dxf: Iz risbe so prebrani 4 liki. Izpuščeno: 1 točka." stderr ||
      fail "no report of the left-out point in: $(cat stderr)"
    expect_ok "$dxf/bulges.dxf" bulges.png
    [[ ! -s stderr ]] || fail "a drawing that lost nothing was reported: $(cat stderr)"
    expect_ok "$dxf/linetypes.dxf" lines.png
    grep -qF "linetypes.dxf: Iz risbe je prebranih 8 likov. 1 lok s črtkano črto narisan polno." \
      stderr || fail "no report of the circle drawn solid in: $(cat stderr)"
    # Through DXF and back, the figures of the exercise keep every byte.
    expect_ok "$vaja" direct.zel
    expect_ok "$vaja" vaja.dxf
    expect_ok vaja.dxf back.zel
    cmp -s direct.zel back.zel || fail "the exercise through DXF differs from the exercise"
    printf '0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n0\nENDSEC\n0\nEOF\n' >word.dxf
    expect_refusal 1 "Vsebina datoteke ni zapisana v pravilnem formatu !" word.dxf word.zel
    printf '0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n' >cut.dxf
    expect_refusal 1 "Vsebina datoteke ni zapisana v pravilnem formatu !" cut.dxf cut.zel
    printf 'AutoCAD Binary DXF\r\n\032\0' >binary.dxf
    expect_refusal 1 "Vsebina datoteke ni zapisana v pravilnem formatu !" binary.dxf binary.png
    # DXF pairs that do not begin a drawing are no drawing file either.
    printf '0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n' >fragment.dxf
    expect_refusal 1 "Vsebina datoteke ni zapisana v pravilnem formatu !" fragment.dxf frag.zel
    expect_files back.zel binary.dxf bulges.png cut.dxf direct.zel fragment.dxf kinds.zel \
      lines.png vaja.dxf word.dxf
    ;;
  dxf_scale)
    # A square of 25 mm (or m, by the header) far from the sheet.
    square() {
      local units=$1
      printf '0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n%s\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n' "$units"
      printf '0\nLINE\n8\n0\n10\n%s\n20\n%s\n11\n%s\n21\n%s\n' \
        -100 -100 -75 -100 -75 -100 -75 -75 -75 -75 -100 -75 -100 -75 -100 -100
      printf '0\nENDSEC\n0\nEOF\n'
    }
    square 4 >small.dxf
    expect_ok small.dxf small.zel
    [[ $(od -An -t u1 -j 19 -N 2 small.zel | tr -s ' ') == " 0 0" ]] || fail "a 25 mm part is not at 1:1"
    expect_ok small.dxf enlarged.zel --scale 5:1
    [[ $(od -An -t u1 -j 19 -N 2 enlarged.zel | tr -s ' ') == " 5 1" ]] ||
      fail "--scale 5:1 is not stored: $(od -An -t u1 -j 19 -N 2 enlarged.zel)"
    grep -qF "Risba je v merilu 5:1." stderr || fail "no scale in the report: $(cat stderr)"
    # In metres it fits nowhere; read as millimetres it is the part again.
    square 6 | sed 's/^-100$/-10000/; s/^-75$/-7500/' >metres.dxf
    expect_ok metres.dxf metres.zel
    [[ $(od -An -t u1 -j 19 -N 2 metres.zel | tr -s ' ') == " 1 100" ]] || fail "metres not at 1:100"
    expect_ok metres.dxf millimetres.zel --units mm
    [[ $(od -An -t u1 -j 19 -N 2 millimetres.zel | tr -s ' ') == " 1 20" ]] ||
      fail "--units mm did not read the 2500 m square as 2500 mm at 1:20"
    expect_ok metres.dxf as_cm.zel --units cm
    # Through DXF and back at 1:20 and 5:1: the same file, scale and figures.
    for zel in millimetres.zel enlarged.zel; do
      expect_ok "$zel" again.dxf
      expect_ok again.dxf again.zel
      cmp -s "$zel" again.zel || fail "$zel changed on the way through DXF"
    done
    rm again.dxf again.zel
    expect_refusal 2 "--scale mora biti" small.dxf x.zel --scale 1:3
    expect_refusal 2 "--units mora biti" small.dxf x.zel --units ft
    expect_refusal 2 "--scale in --units" --check small.zel small.zel --scale 1:2
    run --help
    grep -q -- '--scale N:M' stdout || fail "--help does not explain --scale"
    grep -q -- '--units ENOTA' stdout || fail "--help does not explain --units"
    expect_files as_cm.zel enlarged.zel metres.dxf metres.zel millimetres.zel small.dxf small.zel
    ;;
  drawing_file_warnings)
    : >empty.vor
    expect_ok empty.vor empty.zel
    grep -qF "empty.vor: V datoteki ni nobenega lika." stderr || fail "no warning for an empty drawing: $(cat stderr)"
    for i in $(seq 600); do echo "L 10 $i 20 $i"; done >many.vor
    expect_ok many.vor many.zel
    [[ $(word16 many.zel 99) -eq 500 ]] || fail "many.zel holds $(word16 many.zel 99) records"
    grep -qF "Risba ima 600 likov; prebranih je le prvih 500" stderr || fail "no warning for 600 figures: $(cat stderr)"
    printf 'L 10 10 20 20\n\0' >zero.vor
    expect_refusal 1 "Vsebina datoteke ni zapisana v pravilnem formatu !" zero.vor zero.zel
    expect_files empty.vor empty.zel many.vor many.zel zero.vor
    ;;
  print_queue)
    if [[ -z "${ZELBANJE_PRIVATE_CUPS:-}" || ! -d "${ZELBANJE_TEST_PDF_DIR:-}" ]]; then
      echo "no private print server: skipped"
      exit 77
    fi
    expect_refusal 1 "tiskalne vrste z imenom no-such-queue ni" "$vaja" --print no-such-queue
    filled_zel job.zel
    expect_ok --print job.zel
    # The queue writes the job as a PDF in its own time; wait until it has finished.
    pdf=
    for _ in $(seq 600); do
      pdf=$(find "$ZELBANJE_TEST_PDF_DIR" -name '*job.zel*.pdf' | head -n 1)
      [[ -n $pdf && -s $pdf && -z $(lpstat -o 2>/dev/null) ]] && break
      sleep 0.1
    done
    if [[ -z $pdf ]]; then
      fail "the print queue wrote no PDF for job.zel"
    else
      # The queue's converter keeps no searchable text: check the job name and the ink.
      pdfinfo "$pdf" >info.txt
      grep -q '^Title: *(*job.zel)*$' info.txt || fail "the job is not named job.zel: $(grep Title info.txt)"
      grep -q 'A4' info.txt || fail "the printed page is not A4"
      pdftoppm -r 50 -gray "$pdf" page 2>/dev/null
      read -r _ width height _ < <(head -n 3 page-1.pgm | tr '\n' ' ')
      dark=$(tail -c $((width * height)) page-1.pgm | od -An -tu1 -v |
        awk '{for (i = 1; i <= NF; i++) if ($i < 200) n++} END {print n + 0}')
      [[ $dark -gt 500 ]] || fail "the printed page is nearly blank ($dark dark pixels)"
    fi
    ;;
  batch)
    # Many inputs in one run: outputs named after the inputs, the same bytes and pages as
    # single runs give, one line per input and a total, a bad input reported and passed by.
    filled_zel d.zel
    cp "$vaja" plan.vor
    echo "no drawing" >broken.zel
    echo "text" >notes.txt
    run --out-dir out d.zel broken.zel plan.vor notes.txt
    [[ $? -eq 1 ]] || fail "a batch with failed inputs did not exit with 1"
    [[ $(ls out | tr '\n' ' ') == "d.zel plan.zel " ]] || fail "the batch wrote: $(ls out | tr '\n' ' ')"
    grep -qF '[1/4] d.zel -> out/d.zel' stderr || fail "no progress line for d.zel: $(cat stderr)"
    grep -qF '[2/4] broken.zel: broken.zel ni zelbanje' stderr || fail "broken.zel not reported"
    grep -qF '[3/4] plan.vor -> out/plan.zel' stderr || fail "no progress line for plan.vor"
    grep -qF '[4/4] notes.txt: VHOD mora biti' stderr || fail "notes.txt not reported"
    grep -qF 'vhodi: 4, zapisani: 2, neuspeli: 2' stderr || fail "no total line: $(cat stderr)"
    cmp -s d.zel out/d.zel || fail "the batch's d.zel differs from its input"
    expect_ok plan.vor single.zel
    cmp -s single.zel out/plan.zel || fail "the batch's plan.zel differs from a single run's"
    # With --sheet the default is the sheet PDF; other formats by --format.
    expect_ok --sheet --out-dir sheets d.zel plan.vor --a5
    expect_ok d.zel single.pdf --a5
    pdftotext single.pdf single.txt && pdftotext sheets/d.pdf batch.txt
    cmp -s single.txt batch.txt || fail "the batch's sheet text differs from a single run's"
    pdftoppm -r 50 single.pdf single && pdftoppm -r 50 sheets/d.pdf batch
    cmp -s single-1.ppm batch-1.ppm || fail "the batch's sheet page differs from a single run's"
    expect_ok --out-dir pictures --format PNG plan.vor d.zel
    expect_ok plan.vor single.png
    cmp -s single.png pictures/plan.png || fail "the batch's plan.png differs from a single run's"
    expect_ok --out-dir cad --format dxf plan.vor
    expect_ok plan.vor single.dxf
    cmp -s single.dxf cad/plan.dxf || fail "the batch's plan.dxf differs from a single run's"
    # A second input of the same name would overwrite the first's output.
    mkdir other && cp d.zel other/plan.zel
    run --out-dir twice plan.vor other/plan.zel
    [[ $? -eq 1 ]] || fail "two inputs for one output did not fail"
    grep -qF 'v twice/plan.zel se zapiše že eden od prejšnjih vhodov' stderr || fail "the second plan not refused: $(cat stderr)"
    cmp -s single.zel twice/plan.zel || fail "the first plan's output was not kept"
    expect_refusal 2 "--format gre z --out-dir" plan.vor x.zel --format pdf
    expect_refusal 2 "se izključujeta" --out-dir x --print plan.vor
    expect_refusal 2 "--format mora biti" --out-dir x --format jpg plan.vor
    expect_refusal 2 "vsaj en VHOD" --out-dir x
    expect_refusal 2 "--sheet izriše v" --out-dir x --sheet --format zel plan.vor
    run --help
    grep -q -- '--out-dir MAPA' stdout || fail "--help does not explain --out-dir"
    ;;
  lean_program)
    # No Qt library is linked at all, nor the printing support and the print server's
    # library: pictures are the Qt companion's, printing the printing companion's.
    needed=$(readelf -d "$export_bin" | grep NEEDED) || fail "readelf cannot read $export_bin"
    grep -qF 'libc.so' <<<"$needed" || fail "readelf showed no NEEDED: the check below proves nothing"
    grep -E 'libQt6|libcups' <<<"$needed" && fail "zelbanje-export links Qt or the print server's library"
    [[ -x $(dirname "$export_bin")/zelbanje-export-print ]] || fail "no zelbanje-export-print beside zelbanje-export"
    [[ -x $(dirname "$export_bin")/zelbanje-export-qt ]] || fail "no zelbanje-export-qt beside zelbanje-export"
    # The sheet's PDF and the help are made without a display and, in Slovenian, without any
    # Qt library ever loaded, neither by the program nor by a companion it might start
    # (LD_DEBUG names the libraries loaded later as well). English loads the texts' library
    # and QtCore behind it.
    runs=(
      "sl|OSNOVNA|v.pdf|$vaja v.pdf --sheet"
      "sl|OSNOVNA|v-sheet.pdf|$vaja v-sheet.pdf --sheet"
      "sl|Uporaba: zelbanje-export VHOD IZHOD||--help"
      "en|OSNOVNA|e.pdf|$vaja e.pdf --sheet"
      "en|Usage: zelbanje-export INPUT OUTPUT||--help"
    )
    for r in "${runs[@]}"; do
      IFS='|' read -r language text pdf arguments <<<"$r"
      # shellcheck disable=SC2086  # the arguments are words without spaces
      env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=$language LD_DEBUG=files "$export_bin" $arguments \
        >stdout 2>loaded || fail "$language, $arguments failed: $(grep -v 'file=\|^ *[0-9]*:' loaded)"
      if [[ -n $pdf ]]; then pdftotext "$pdf" - >stdout; fi
      grep -qF "$text" stdout || fail "$language, $arguments: no '$text' in $(head -3 stdout)"
      grep -q 'file=.*libcairo' loaded || fail "LD_DEBUG showed no libraries: the checks here prove nothing"
      loaded_qt=$(grep -o 'file=[^ ]*\(libQt6[A-Za-z]*\|libzelbanje-words\)' loaded | sort -u)
      if [[ $language == sl ]]; then
        [[ -z $loaded_qt ]] || fail "$arguments loaded $loaded_qt"
      else
        grep -q 'libzelbanje-words' <<<"$loaded_qt" && grep -q 'libQt6Core' <<<"$loaded_qt" ||
          fail "$arguments in English did not load the texts' library and QtCore: $loaded_qt"
        grep -q 'libQt6Gui' <<<"$loaded_qt" && fail "$arguments loaded Qt's GUI library"
      fi
    done
    # So is the teacher's check with its marked sheets, legends and overview, in the workers too.
    make_check_files
    env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files "$export_bin" --check key.zel ana.zel mnogo.zel --out-dir marked 2>loaded ||
      fail "the check's sheets were not written: $(grep -v 'file=\|^ *[0-9]*:' loaded)"
    grep -o 'file=[^ ]*libQt6[A-Za-z]*' loaded && fail "the check's sheets loaded Qt"
    grep -q 'libcairo' loaded || fail "LD_DEBUG showed no cairo: the check above proves nothing"
    [[ $(ls marked | tr '\n' ' ') == "ana.pdf mnogo.pdf pregled.pdf summary.csv " ]] || fail "marked holds: $(ls marked | tr '\n' ' ')"
    rm -r marked ana.zel bor.zel key.zel mnogo.zel
    QT_QPA_PLATFORM=no-such-platform "$export_bin" "$vaja" v.zel 2>stderr || fail "the .zel conversion started Qt: $(cat stderr)"
    QT_QPA_PLATFORM=no-such-platform "$export_bin" "$vaja" v.dxf 2>stderr || fail "the .dxf conversion started Qt: $(cat stderr)"
    QT_QPA_PLATFORM=no-such-platform "$export_bin" "$vaja" v.png 2>stderr && fail "a picture was drawn without Qt"
    rm loaded
    expect_files e.pdf v-sheet.pdf v.dxf v.pdf v.zel
    ;;
  english_library)
    # The program installed as the package lays it out (bin/ and lib/<multiarch>/zelbanje/)
    # finds the English texts there; without a library that gives them it speaks Slovenian,
    # and says so in one line, in English as English was asked for. Neither the help, nor a
    # mistake's message and exit status, changes otherwise.
    mkdir -p prefix/bin
    cp "$export_bin" prefix/bin/
    installed=prefix/bin/$(basename "$export_bin")
    library_dir=prefix/$ZELBANJE_PRIVATE_LIBDIR
    library=$library_dir/$(basename "$ZELBANJE_WORDS_LIBRARY")
    cases=(
      "the library|Usage: zelbanje-export INPUT OUTPUT|INPUT and OUTPUT are needed|"
      "no library|Uporaba: zelbanje-export VHOD IZHOD|potrebna sta VHOD in IZHOD|No such file"
      "a text file|Uporaba: zelbanje-export VHOD IZHOD|potrebna sta VHOD in IZHOD|$library"
      "a library without the entry point|Uporaba: zelbanje-export VHOD IZHOD|potrebna sta VHOD in IZHOD|zelbanjeEnglishWords"
    )
    for c in "${cases[@]}"; do
      IFS='|' read -r put help mistake reason <<<"$c"
      rm -rf "$library_dir"
      mkdir -p "$library_dir"
      case $put in
        "the library") cp "$ZELBANJE_WORDS_LIBRARY" "$library" ;;
        "a text file") echo "not a shared object" >"$library" ;;
        "a library without the entry point") cp "$(ldconfig -p | grep -o '/[^ ]*/libz\.so\.1$' | head -n 1)" "$library" ;;
      esac
      for arguments in --help "$vaja"; do
        env -u DISPLAY LANGUAGE=en "$installed" $arguments >stdout 2>stderr
        status=$?
        if [[ $arguments == --help ]]; then
          [[ $status -eq 0 ]] || fail "$put: --help exited with $status"
          grep -qF "$help" stdout || fail "$put: the help is not '$help': $(head -1 stdout)"
        else
          [[ $status -eq 2 ]] || fail "$put: a missing output exited with $status, not 2"
          grep -qF "$mistake" stderr || fail "$put: no '$mistake' in: $(cat stderr)"
        fi
        warnings=$(grep -c 'the English texts cannot be loaded' stderr)
        if [[ -z $reason ]]; then
          [[ $warnings -eq 0 ]] || fail "$put: a warning came: $(cat stderr)"
        else
          [[ $warnings -eq 1 ]] || fail "$put, $arguments: $warnings warnings, not one: $(cat stderr)"
          grep 'the English texts cannot be loaded' stderr | grep -qF "$reason" ||
            fail "$put: the warning does not give the reason '$reason': $(cat stderr)"
        fi
      done
    done
    rm -rf prefix
    expect_files
    ;;
  check_reports)
    # The teacher's check: one report per pupil read, the others told on stderr, and the
    # exit status 0 only when every file was read and is of the same drawing.
    make_check_files
    expect_ok --check key.zel ana.zel
    expect_lines stdout "ana.zel" "manjka: dolžina 60" "napačna vrednost: 26 namesto 24" "dvakrat: dolžina 40"
    grep -qE '^1\. manjka' stdout || fail "the first finding is not numbered 1: $(cat stdout)"
    grep -qE '^3\. ' stdout || fail "no third finding: $(cat stdout)"
    grep -qE '^4\. ' stdout && fail "more than three findings: $(cat stdout)"
    expect_ok --check key.zel key.zel
    grep -qE '^1\. ' stdout && fail "the key against itself has findings: $(cat stdout)"
    echo "no drawing" >broken.zel
    run --check key.zel ana.zel bor.zel broken.zel missing.zel
    [[ $? -eq 1 ]] || fail "a check with a pupil of another drawing and unreadable ones did not exit with 1"
    grep -qF "druga risba" stdout || fail "bor.zel is not reported as another drawing: $(cat stdout)"
    grep -qF "manjka: dolžina 60" stdout || fail "ana.zel was not checked beside the others"
    grep -qF "broken.zel ni zelbanje" stderr || fail "broken.zel not told: $(cat stderr)"
    grep -qF "ni mogoče odpreti missing.zel" stderr || fail "missing.zel not told: $(cat stderr)"
    # Every pupil has a line in the report, the unreadable ones with their reason.
    expect_lines stdout "broken.zel: poškodovana datoteka: broken.zel ni zelbanje (nima glave VORDAL@KJ-VER1.05)" \
      "missing.zel: poškodovana datoteka: ni mogoče odpreti missing.zel"
    head -c 1000 ana.zel >cut.zel
    expect_refusal 1 "datoteka cut.zel je poškodovana" --check key.zel cut.zel
    expect_refusal 1 "ni mogoče odpreti missing-key.zel" --check missing-key.zel ana.zel
    [[ ! -s stdout ]] || fail "a check without its key reported: $(cat stdout)"
    # Reports alone need nothing of Qt.
    QT_QPA_PLATFORM=no-such-platform "$export_bin" --check key.zel ana.zel >stdout 2>stderr ||
      fail "the check without --out-dir started Qt: $(cat stderr)"
    expect_files ana.zel bor.zel broken.zel cut.zel key.zel mnogo.zel
    ;;
  check_json)
    make_check_files
    echo "no drawing" >broken.zel
    run --check key.zel ana.zel bor.zel broken.zel --json
    [[ $? -eq 1 ]] || fail "--json with another drawing and a broken file did not exit with 1"
    python3 - stdout <<'PY' || fail "the JSON report: $(cat stdout)"
import json, sys
reports = json.load(open(sys.argv[1], encoding="utf-8"))
assert [r["file"] for r in reports] == ["ana.zel", "bor.zel"], reports
ana, bor = reports
assert ana["drawnBy"] == "Ana Kovač" and bor["drawnBy"] == "Bor Žagar", reports
assert ana["sameDrawing"] is True and bor["sameDrawing"] is False, reports
counts = {k: ana[k] for k in ("present", "missing", "wrong", "extra", "twice", "legibility")}
assert counts == {"present": 4, "missing": 1, "wrong": 1, "extra": 0, "twice": 1,
                  "legibility": 0}, counts
findings = ana["findings"]
assert [f["n"] for f in findings] == [1, 2, 3], findings
by_verdict = {f["verdict"]: f for f in findings}
assert set(by_verdict) == {"missing", "wrong", "twice"}, findings
missing, wrong, twice = by_verdict["missing"], by_verdict["wrong"], by_verdict["twice"]
assert missing == dict(missing, dimension="linear", keySlot=1, pupilSlot=None, expected=60), missing
assert wrong == dict(wrong, dimension="diameter", keySlot=6, pupilSlot=6, value=26, expected=24), wrong
assert twice["dimension"] == "linear" and twice["pupilSlot"] == 18 and twice["value"] == 40, twice
PY
    ;;
  check_sheets)
    # --out-dir with --check: the marked-up sheet of each pupil of the drawing and the class
    # summary; the sheet is the pupil's printed sheet with the check drawn over it.
    make_check_files
    echo "no drawing" >broken.zel
    run --check key.zel ana.zel bor.zel broken.zel --out-dir marked
    [[ $? -eq 1 ]] || fail "the check with --out-dir did not exit with 1"
    [[ $(ls marked | tr '\n' ' ') == "ana.pdf pregled.pdf summary.csv " ]] || fail "marked holds: $(ls marked | tr '\n' ' ')"
    grep -qF "ana.zel -> marked/ana.pdf" stderr || fail "no line for ana.pdf: $(cat stderr)"
    [[ $(head -c 3 marked/summary.csv | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "summary.csv has no byte-order mark"
    python3 - marked/summary.csv <<'PY' || fail "summary.csv: $(cat marked/summary.csv)"
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=";"))
assert rows[0] == ["datoteka", "risal", "prisotne", "manjkajoče", "napačne", "odvečne",
                   "dvakrat", "čitljivost", "ocena"], rows[0]
ana = rows[1]
assert ana == ["ana.zel", "Ana Kovač", "4", "1", "1", "0", "1", "0", "0,67"], ana
assert rows[2][:2] == ["bor.zel", "Bor Žagar"], rows
# An unreadable pupil's row: no drawer, no counts, the reason where the score goes.
assert rows[3][:8] == ["broken.zel"] + [""] * 7, rows
assert rows[3][8].startswith("poškodovana datoteka: broken.zel ni zelbanje"), rows
assert len(rows) == 4, rows
PY
    # The same words as the plain sheet, and the ghost's number and the finding numbers.
    expect_ok ana.zel plain.pdf --sheet
    pdftotext -f 1 -l 1 marked/ana.pdf marked.txt && pdftotext plain.pdf plain.txt
    python3 - plain.txt marked.txt <<'PY' || fail "the marked-up sheet's words"
import collections, sys
plain, marked = (collections.Counter(open(p, encoding="utf-8").read().split()) for p in sys.argv[1:])
assert marked - plain == collections.Counter(["60", "1", "2", "3"]), marked - plain
assert not plain - marked, plain - marked
PY
    # The findings' blue is on the marked-up page and nowhere on the plain one.
    # The legend: a second page of the sheet's size that says what the numbers mean.
    [[ $(pdfinfo marked/ana.pdf | awk '/^Pages:/ {print $2}') == 2 ]] || fail "the marked-up sheet is not two pages"
    [[ $(pdfinfo -f 1 -l 2 marked/ana.pdf | grep -c '595 x 842 pts') == 2 ]] || fail "the legend is not of the sheet's size"
    pdftotext -f 2 -l 2 marked/ana.pdf legend.txt
    expect_lines legend.txt "Ugotovitve: ana.zel" "Risal: Ana Kovač" \
      "prisotne: 4, manjkajoče: 1, napačne: 1, odvečne: 0, dvakrat: 1, čitljivost: 0; ocena: 0,67" \
      "1. manjka: dolžina 60 (črta od 30, 90 do 30, 30 mm)" \
      "2. napačna vrednost: 26 namesto 24 (krožnica pri 55, 60 mm)" "3. dvakrat: dolžina 40"
    pdftoppm -r 50 -f 1 -l 1 marked/ana.pdf marked && pdftoppm -r 50 plain.pdf plain
    python3 - plain-1.ppm marked-1.ppm <<'PY' || fail "the marked-up sheet's colours"
import sys
def blue_pixels(path):
    data = open(path, "rb").read()
    header = data.split(b"\n", 3)
    pixels = header[3]
    return sum(1 for i in range(0, len(pixels) - 2, 3)
               if pixels[i] < 80 and 40 < pixels[i + 1] < 140 and pixels[i + 2] > 180)
plain, marked = (blue_pixels(p) for p in sys.argv[1:])
assert plain == 0 and marked > 50, (plain, marked)
PY
    expect_ok --check key.zel ana.zel --out-dir a5 --a5
    pdfinfo a5/ana.pdf | grep -q 'A5' || fail "--a5 did not make an A5 marked-up sheet"
    # Two pupils of one name would share a sheet: the first keeps it.
    mkdir other && cp key.zel other/ana.zel
    run --check key.zel ana.zel other/ana.zel --out-dir twice
    [[ $? -eq 1 ]] || fail "two pupils for one sheet did not fail"
    grep -qF "tudi list enega od prejšnjih UČENCEV je twice/ana.pdf" stderr || fail "the second ana not refused: $(cat stderr)"
    pdftotext -f 1 -l 1 twice/ana.pdf twice.txt && cmp -s twice.txt marked.txt || fail "the first ana's sheet was not kept"
    [[ $(grep -c '^.*ana.zel;' twice/summary.csv) -eq 2 ]] || fail "both anas are not in the summary"
    expect_refusal 1 "mape key.zel/marked ni mogoče narediti" --check key.zel ana.zel --out-dir key.zel/marked
    ;;
  check_legend)
    # Seventy findings go on from the first legend page to a second, headed as continued.
    make_check_files
    expect_ok --check key.zel mnogo.zel --out-dir marked
    [[ $(pdfinfo marked/mnogo.pdf | awk '/^Pages:/ {print $2}') == 3 ]] || fail "the legend of seventy findings is not two pages"
    pdftotext -f 2 -l 2 marked/mnogo.pdf first.txt && pdftotext -f 3 -l 3 marked/mnogo.pdf second.txt
    python3 - first.txt second.txt <<'PY' || fail "the legend's pages"
import re, sys
first, second = (open(p, encoding="utf-8").read().splitlines() for p in sys.argv[1:])
numbered = lambda lines: [int(m.group(1)) for l in lines if (m := re.match(r"(\d+)\. ", l))]
a, b = numbered(first), numbered(second)
assert a[0] == 1 and b[-1] == 70 and a + b == list(range(1, 71)), (a, b)
assert "Ugotovitve: mnogo.zel" in first and "Risal: Mojca Novak" in first, first[:4]
assert second[0] == "mnogo.zel, risal: Mojca Novak (nadaljevanje)", second[:2]
assert "1. odvečna: dolžina 10 (med 10, 160 in 20, 160 mm)" in first, first[:8]
PY
    # The key's own problems: listed once before the first pupil, never counted against one.
    cp "$source_dir/tests/data/vaja1_dimensioned.zel" sample.zel
    expect_ok --check sample.zel sample.zel sample.zel
    [[ $(grep -c '^v ključu: ' stdout) -eq 1 ]] || fail "the key's problems are not listed once: $(cat stdout)"
    head -n 1 stdout | grep -qF "v ključu: številka na črti: ⌀24 (krožnica pri 55, 60 mm)" ||
      fail "the key's line does not come first: $(cat stdout)"
    grep -qE '^1\. ' stdout && fail "a pupil copying the key has findings: $(cat stdout)"
    grep -qF "čitljivost: 0" stdout || fail "a copy of the key is counted illegible: $(cat stdout)"
    expect_ok --check sample.zel sample.zel --json
    python3 - stdout <<'PY' || fail "keyLegibility in the JSON: $(cat stdout)"
import json, sys
(pupil,) = json.load(open(sys.argv[1], encoding="utf-8"))
assert pupil["legibility"] == 0 and pupil["findings"] == [], pupil
key = pupil["keyLegibility"]
assert [f["n"] for f in key] == [1, 2, 3, 4] and all(f["keySlot"] is not None for f in key), key
assert key[0]["place_mm"] == [55, 60] and key[0]["pupilSlot"] is None, key[0]
PY
    expect_ok --check sample.zel sample.zel --out-dir sheets
    pdftotext -f 2 -l 2 sheets/sample.pdf legend.txt
    expect_lines legend.txt "V ključu: številka na črti: ⌀24" "čitljivost: 0; ocena: 1,00"
    ;;
  check_pool)
    # The sheets drawn by the workers equal those of one worker, whatever their number; the
    # reports, the JSON and the summary keep the order of the command line.
    make_check_files
    pupils=()
    for i in 01 02 03 04 05 06 07 08 09 10 11; do
      if (( 10#$i % 2 )); then cp ana.zel "p$i.zel"; else cp key.zel "p$i.zel"; fi
      pupils+=("p$i.zel")
    done
    cp ana.zel pregled.zel
    pupils+=(pregled.zel mnogo.zel bor.zel)
    for jobs in 1 default 3; do
      opts=(--jobs "$jobs")
      [[ $jobs == default ]] && opts=()
      run --check key.zel "${pupils[@]}" --out-dir "out-$jobs" "${opts[@]}"
      [[ $? -eq 1 ]] || fail "the class with bor.zel did not exit with 1 ($jobs)"
      cp stdout "report-$jobs.txt"
      cp stderr "stderr-$jobs.txt"
      expect_ok --check key.zel "${pupils[@]::13}" --json "${opts[@]}" --out-dir "json-$jobs"
      cp stdout "json-$jobs.txt"
    done
    grep -qF "pregled.zel: njegov list je out-1/pregled-1.pdf, ker je out-1/pregled.pdf pregled razreda" stderr-1.txt ||
      fail "no warning for pregled.zel: $(cat stderr-1.txt)"
    [[ -f out-1/pregled-1.pdf ]] || fail "pregled.zel has no pregled-1.pdf"
    [[ $(ls out-1 | wc -l) -eq 15 ]] || fail "out-1 holds: $(ls out-1 | tr '\n' ' ')"
    for other in default 3; do
      cmp -s report-1.txt "report-$other.txt" || fail "the text reports differ with $other workers"
      cmp -s json-1.txt "json-$other.txt" || fail "the JSON differs with $other workers"
      cmp -s out-1/summary.csv "out-$other/summary.csv" || fail "summary.csv differs with $other workers"
      [[ $(ls "out-$other" | tr '\n' ' ') == $(ls out-1 | tr '\n' ' ') ]] || fail "other files with $other workers"
      for pdf in out-1/*.pdf; do
        name=$(basename "$pdf")
        pdftotext "$pdf" a.txt && pdftotext "out-$other/$name" b.txt
        cmp -s a.txt b.txt || fail "$name: other words with $other workers"
        [[ $name == pregled.pdf ]] && continue
        rm -f a-*.ppm b-*.ppm
        pdftoppm -r 150 "$pdf" a && pdftoppm -r 150 "out-$other/$name" b
        for page in a-*.ppm; do
          cmp -s "$page" "b-${page#a-}" || fail "$name: page ${page#a-} differs with $other workers"
        done
      done
    done
    [[ $(grep -c -- ' -> out-3/' stderr-3.txt) -eq 13 ]] || fail "not a line per sheet: $(cat stderr-3.txt)"
    # The overview: the key, the date and every pupil's row in the order given.
    pdfinfo out-1/pregled.pdf | grep -q '595 x 842 pts' || fail "the overview is not A4 upright"
    pdftotext -layout out-1/pregled.pdf overview.txt
    python3 - overview.txt "${pupils[@]}" <<'PY' || fail "the overview's words: $(cat overview.txt)"
import sys, time
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
text = "\n".join(lines)
assert "Pregled razreda" in text and "Ključ: key.zel" in text, text
t = time.localtime()
assert f"Datum: {t.tm_mday}. {t.tm_mon}. {t.tm_year}" in text, text
rows = [l.split() for l in lines if l.split() and l.split()[0] in sys.argv[2:]]
assert [r[0] for r in rows] == sys.argv[2:], rows
assert rows[0][1:] == ["Ana", "Kovač", "4", "1", "1", "0", "1", "0", "0,67"], rows[0]
assert rows[1][-7:] == ["6", "0", "0", "0", "0", "0", "1,00"], rows[1]
assert rows[-1][1:] == ["Bor", "Žagar", "druga", "risba"], rows[-1]
PY
    ;;
  check_options)
    make_check_files
    expect_refusal 2 "--check in --format" --check key.zel ana.zel --out-dir x --format pdf
    expect_refusal 2 "--check in --sheet" --check key.zel ana.zel --sheet
    expect_refusal 2 "--check in --print" --check key.zel ana.zel --print
    expect_refusal 2 "vsaj eno datoteko UČENEC" --check key.zel
    expect_refusal 2 "--check potrebuje datoteko KLJUČ" --check
    expect_refusal 2 "--check potrebuje datoteko KLJUČ" --check --json key.zel ana.zel
    expect_refusal 2 "--json gre s --check" ana.zel --json
    expect_refusal 2 "--a4 in --a5 veljata za označene liste" --check key.zel ana.zel --a5
    # A report that cannot be written (a full disk behind the redirection) is no success.
    if [[ -w /dev/full ]]; then
      for form in "" --json; do
        "$export_bin" --check key.zel ana.zel $form >/dev/full 2>stderr
        status=$?
        [[ $status -eq 1 ]] || fail "--check $form into a full disk exited with $status, not 1"
        grep -q "na standardni izhod ni mogoče pisati" stderr ||
          fail "--check $form into a full disk: $(cat stderr)"
      done
    fi
    expect_refusal 2 "--jobs gre z --out-dir" --check key.zel ana.zel --jobs 2
    expect_refusal 2 "--jobs mora biti celo število od 1 do 256: 0" --check key.zel ana.zel --out-dir x --jobs 0
    expect_refusal 2 "--jobs potrebuje število" --check key.zel ana.zel --out-dir x --jobs
    run --help
    grep -q -- '--check KLJUČ' stdout || fail "--help does not explain --check"
    grep -q -- '--jobs N' stdout || fail "--help does not explain --jobs"
    grep -q -- 'summary.csv' stdout || fail "--help does not tell of summary.csv"
    expect_files ana.zel bor.zel key.zel mnogo.zel
    ;;
  output_is_input)
    # A conversion never replaces its own input: by name, by another path, by a hard link,
    # in each mode; exit 2 and both named, the input unchanged.
    cp "$vaja" plan.vor
    expect_ok plan.vor plan.dxf
    cp plan.dxf kept.dxf
    ln plan.dxf hard.dxf
    mkdir sub
    for output in plan.dxf ./sub/../plan.dxf hard.dxf; do
      expect_refusal 2 "izhod $output je vhod plan.dxf" plan.dxf "$output"
    done
    expect_refusal 2 "izhod ./plan.dxf je vhod plan.dxf" --out-dir . --format dxf plan.dxf plan.vor
    cmp -s plan.dxf kept.dxf || fail "plan.dxf was replaced by its own conversion"
    [[ ! -e plan.zel ]] || fail "the refused batch converted the other input"
    make_check_files
    cp key.zel key.pdf
    expect_refusal 2 "izhod ./key.pdf je vhod key.pdf" --check key.pdf key.zel ana.zel --out-dir .
    cmp -s key.pdf key.zel || fail "the key was replaced by a pupil's sheet"
    expect_ok plan.dxf sub/plan.zel
    expect_ok --out-dir sub --format dxf plan.dxf
    ;;
  planted_links)
    # Files the export names in an --out-dir replace a link found there; what the link named
    # stays as it was. A stale temporary of the writer's own goes; a young one stays.
    make_check_files
    mkdir victim out marked
    echo notes >victim/notes.txt
    echo other >victim/other.txt
    ln -s ../victim/notes.txt out/ana.zel
    ln -s ../victim/notes.txt marked/ana.pdf
    ln -s ../victim/other.txt marked/summary.csv
    touch -d '2 minutes ago' out/.ana.zel.a1B2c3.zelbanje-tmp
    touch out/.ana.zel.d4E5f6.zelbanje-tmp
    expect_ok --out-dir out ana.zel
    run --check key.zel ana.zel --out-dir marked
    [[ $(cat victim/notes.txt) == notes && $(cat victim/other.txt) == other ]] ||
      fail "a file was written through a planted link: $(cat victim/*)"
    for f in out/ana.zel marked/ana.pdf marked/summary.csv; do
      [[ -f $f && ! -L $f ]] || fail "$f is not a file of its own"
    done
    cmp -s ana.zel out/ana.zel || fail "out/ana.zel is not the pupil's file"
    [[ $(ls -A out | tr '\n' ' ') == ".ana.zel.d4E5f6.zelbanje-tmp ana.zel " ]] ||
      fail "out holds: $(ls -A out | tr '\n' ' ')"
    # A single output the user names still writes through a link, as documented.
    ln -s victim/notes.txt named.zel
    expect_ok ana.zel named.zel
    [[ -L named.zel ]] && cmp -s ana.zel victim/notes.txt || fail "the named output's link was not followed"
    ;;
  hostile_names)
    # Escape sequences in a drawer's name and in a file's name reach no terminal; code page
    # 1250's 0x80-0x9F are letters and stay; JSON escapes, CSV quotes.
    make_check_files
    cp ana.zel "$(printf 'e\033[2J.zel')"
    printf 'Ana\033[31m\x9a\x80\0' | dd of=ana.zel bs=1 seek=49 conv=notrunc status=none
    run --check key.zel ana.zel "$(printf 'e\033[2J.zel')" --out-dir marked
    grep -qF 'ana.zel, risal: Ana?[31mš€' stdout || fail "the drawer's name in the report: $(cat -v stdout)"
    grep -qF 'e?[2J.zel, risal: Ana Kovač' stdout || fail "the file's name in the report: $(cat -v stdout)"
    grep -qF 'e?[2J.zel -> marked/e?[2J.pdf' stderr || fail "the file's name on stderr: $(cat -v stderr)"
    if grep -q $'\033' stdout stderr; then fail "an escape reached the terminal: $(cat -v stdout stderr)"; fi
    grep -qF $'"Ana\033[31mš€"' marked/summary.csv || fail "the CSV does not quote the name: $(cat -v marked/summary.csv)"
    run --check key.zel ana.zel --json
    grep -qF '"drawnBy":"Ana\u001b[31mš€"' stdout || fail "the JSON: $(cat -v stdout)"
    ;;
  end_of_options)
    make_check_files
    cp ana.zel ./-x.zel
    expect_refusal 2 "neznana možnost -x.zel" --check key.zel -x.zel
    expect_ok --check key.zel -- -x.zel
    expect_lines stdout "-x.zel, risal: Ana Kovač" "manjka: dolžina 60"
    expect_ok -- -x.zel ./--out.zel
    cmp -s ana.zel ./--out.zel || fail "-- -x.zel --out.zel did not convert"
    expect_ok --out-dir out -- -x.zel
    [[ -f out/-x.zel ]] || fail "the batch did not convert -x.zel: $(ls out)"
    ;;
  special_inputs)
    # A FIFO, a device or a folder is refused at once; a batch goes on past it. An empty
    # drawing is written and counted as "prazna risba".
    mkfifo pipe.vor
    ln -s /dev/zero zero.vor
    mkdir folder.zel
    for input in pipe.vor zero.vor; do
      timeout 60 "$export_bin" "$input" out.zel >stdout 2>stderr
      status=$?
      [[ $status -eq 1 ]] || fail "$input exited with $status"
      grep -qF "ni mogoče prebrati $input: to ni navadna datoteka" stderr || fail "$input: $(cat stderr)"
    done
    : >empty.vor
    cp "$vaja" plan.vor
    timeout 60 "$export_bin" --out-dir out pipe.vor empty.vor folder.zel plan.vor >stdout 2>stderr
    [[ $? -eq 1 ]] || fail "the batch with a FIFO did not exit with 1"
    grep -qF '[1/4] pipe.vor: ni mogoče prebrati pipe.vor: to ni navadna datoteka' stderr || fail "the FIFO in a batch: $(cat stderr)"
    grep -qF '[3/4] folder.zel: ni mogoče prebrati folder.zel: to je mapa' stderr || fail "the folder in a batch: $(cat stderr)"
    grep -qF 'vhodi: 4, zapisani: 2, neuspeli: 2, prazne risbe: 1' stderr || fail "the total line: $(cat stderr)"
    [[ $(ls out | tr '\n' ' ') == "empty.zel plan.zel " ]] || fail "the batch wrote: $(ls out)"
    ;;
  workers_end_with_parent)
    # Killing the batch's first process ends its workers too.
    if [[ $(nproc) -lt 2 ]]; then
      echo "one processor: the batch starts no workers; skipped"
      exit 77
    fi
    for i in $(seq 40); do cp "$source_dir/tests/data/render/big500.zel" "big$i.zel"; done
    "$export_bin" --out-dir out --format png --width 4000 big*.zel >stdout 2>stderr &
    parent=$!
    workers=
    for _ in $(seq 300); do
      workers=$(pgrep -P "$parent" | tr '\n' ' ')
      [[ -n $workers ]] && break
      sleep 0.1
    done
    [[ -n $workers ]] || fail "no workers were seen"
    kill -9 "$parent"
    wait "$parent" 2>/dev/null
    for _ in $(seq 300); do
      alive=
      for w in $workers; do kill -0 "$w" 2>/dev/null && alive="$alive $w"; done
      [[ -z $alive ]] && break
      sleep 0.1
    done
    if [[ -n $alive ]]; then
      fail "workers$alive outlived their parent"
      for w in $alive; do kill -9 "$w" 2>/dev/null; done
    fi
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac

[[ $failures -eq 0 ]] || exit 1
echo "ok"
