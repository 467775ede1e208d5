#!/usr/bin/env bash
# Builds the benchmarks and the two programs in Release (a build folder of its own), makes
# the benchmark drawings, runs the benchmark programs and the timed comparisons with the
# peer (librecad dxf2pdf -a on the DXF zelbanje-export writes of the same drawing) and with
# a bare Qt program writing a one-page PDF (the platform's floor), times the desktop
# programs' start to first paint and measures their peak memory on a virtual screen (with a
# bare Qt window as the floor), and prints a table of ratios. Process timings are medians of
# BENCH_RUNS (default 10) interleaved runs, peak memory the median of BENCH_MEMORY_RUNS
# (default 3) interleaved rounds. Not part of the test command; nothing here asserts a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZELBANJE_BENCH_BUILD_DIR:-$root/build-bench}"
runs=${BENCH_RUNS:-10}
memory_runs=${BENCH_MEMORY_RUNS:-3}
copies=30

bash "$root/scripts/deps.sh" --tests
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELBANJE_TESTS=OFF \
    -DZELBANJE_BENCH=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target zelbanje zelbanje-export make_big_drawing \
  bench_repaint bench_drag bench_zoom bench_files bare_qt_pdf bare_qt_window first_paint_exit >/dev/null

# BENCH_BEFORE=COMMIT also builds that commit's zelbanje-export and zelbanje (once, in a
# folder of the build folder) and times its canvas PNG and sheet PDFs, and the desktop
# program's start and memory, beside this one's.
before_bin=
before_desktop=
if [[ -n ${BENCH_BEFORE:-} ]]; then
  commit=$(git -C "$root" rev-parse --short "$BENCH_BEFORE")
  before_src=$build/before-$commit
  # Older trees build the export command in tools/, newer ones in export/.
  find_before() { ls "$before_src"/build/{export,tools}/zelbanje-export 2>/dev/null | head -n 1 || true; }
  if [[ ! -f $before_src/build/CMakeCache.txt ]]; then
    rm -rf "$before_src"
    mkdir -p "$before_src"
    git -C "$root" archive "$commit" | tar -x -C "$before_src"
    cmake -S "$before_src" -B "$before_src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DZELBANJE_TESTS=OFF -DZELBANJE_BENCH=OFF >/dev/null
  fi
  cmake --build "$before_src/build" -j "$(nproc)" --target zelbanje-export zelbanje >/dev/null
  before_bin=$(find_before)
  before_desktop=$before_src/build/app/zelbanje
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ZELBANJE_BENCH_DIR=$work QT_QPA_PLATFORM=offscreen
export_bin=$build/export/zelbanje-export

"$build/bench/make_big_drawing" "$work/big500.vor" "$work/big500.zel" >"$work/big500.txt"
cp "$root/tests/data/vaja1_dimensioned.zel" "$work/small.zel"
for d in big500 small; do "$export_bin" "$work/$d.zel" "$work/$d.dxf"; done
mkdir -p "$work/many" "$work/out-ours" "$work/out-peer"
for i in $(seq -w 1 $copies); do
  cp "$work/big500.zel" "$work/many/big$i.zel"
  cp "$work/big500.dxf" "$work/many/big$i.dxf"
done

for b in bench_repaint bench_drag bench_zoom bench_files; do
  "$build/bench/$b" --benchmark_format=json --benchmark_out="$work/$b.json" \
    --benchmark_out_format=json >/dev/null 2>"$work/$b.err" || {
    cat "$work/$b.err" >&2
    exit 1
  }
done

peer() { echo "librecad dxf2pdf -a -t $work/out-peer $*"; }
ours() { echo "$export_bin $*"; }
if "$export_bin" --help | grep -q -- '--out-dir'; then
  ours_batch=$(ours --out-dir "$work/out-ours" --sheet "$work"/many/*.zel)
else
  ours_batch="for f in $work/many/*.zel; do $export_bin \$f $work/out-ours/\$(basename \$f .zel).pdf || exit 1; done"
fi
mapfile -t medians < <(python3 "$root/bench/interleaved_runs.py" "$runs" \
  "$(ours "$work/big500.zel" "$work/out-ours/big500.pdf")" "$(peer "$work/big500.dxf")" \
  "$(ours "$work/small.zel" "$work/out-ours/small.pdf")" "$(peer "$work/small.dxf")" \
  "$(ours "$work/big500.zel" "$work/out-ours/big500.png")" \
  "$(ours "$work/big500.vor" "$work/out-ours/big500.zel")" \
  "$ours_batch" "$(peer "$work"/many/*.dxf)" "$build/bench/bare_qt_pdf $work/out-ours/bare.pdf" \
  ${before_bin:+"$before_bin $work/big500.zel $work/out-peer/before.png"} \
  ${before_bin:+"$before_bin $work/big500.zel $work/out-peer/before-big500.pdf"} \
  ${before_bin:+"$before_bin $work/small.zel $work/out-peer/before-small.pdf"})
[[ -n $before_bin ]] || medians+=(nan nan nan)

# The desktop programs on a screen of their own, with a home of their own: start to first
# paint (bench/first_paint_exit.cpp ends each at its first paint), and peak memory once
# started (the peer's GUI is librecad without arguments); ours also with the big drawing
# opened, and a bare Qt main window with an image of its size as the floor.
mkdir -p "$work/home"
on_screen() { env -u QT_QPA_PLATFORM HOME="$work/home" xvfb-run -a -s '-screen 0 1366x768x24' "$@"; }
first_paint=$build/bench/libfirst_paint_exit.so
# Each line: the wall time and the processor time its processes took.
mapfile -t paints < <(on_screen python3 "$root/bench/interleaved_runs.py" --cpu "$runs" \
  "LD_PRELOAD=$first_paint $build/app/zelbanje" "LD_PRELOAD=$first_paint $build/bench/bare_qt_window" \
  "LD_PRELOAD=$first_paint librecad" ${before_desktop:+"LD_PRELOAD=$first_paint $before_desktop"})
[[ -n $before_desktop ]] || paints+=("nan nan")
memory() { on_screen bash "$root/bench/peak_memory.sh" "$@"; }
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mem_ours=() mem_ours_big=() mem_peer=() mem_bare=() mem_before=()
for _ in $(seq "$memory_runs"); do
  mem_ours+=("$(memory 4 "$build/app/zelbanje")")
  mem_ours_big+=("$(memory 4 "$build/app/zelbanje" "$work/big500.zel")")
  mem_peer+=("$(memory 6 librecad)")
  mem_bare+=("$(memory 4 "$build/bench/bare_qt_window")")
  if [[ -n $before_desktop ]]; then mem_before+=("$(memory 4 "$before_desktop")"); fi
done
[[ -n $before_desktop ]] || mem_before=(nan)

# ${paints[@]} unquoted: each of its lines gives two numbers.
python3 - "$work" "${medians[@]}" "$(median "${mem_ours[@]}")" "$(median "${mem_ours_big[@]}")" \
  "$(median "${mem_peer[@]}")" "$(median "${mem_bare[@]}")" "$(median "${mem_before[@]}")" \
  ${paints[@]} <<'PY'
import json, sys
work = sys.argv[1]
(pdf_big, peer_big, pdf_small, peer_small, png, zel, batch, peer_batch, bare_pdf, png_before,
 pdf_big_before, pdf_small_before, mem_ours, mem_ours_big, mem_peer, mem_bare, mem_before,
 paint_ours, cpu_ours, paint_bare, cpu_bare, paint_peer, cpu_peer, paint_before,
 cpu_before) = map(float, sys.argv[2:])

def runs(name):
    with open(f"{work}/{name}.json") as f:
        return [b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]

rows = []
def row(what, value, reference, goal):
    rows.append((what, value, reference, goal))

repaint = runs("bench_repaint")[0]
row("repaint: surface / plain QPainter", f"{repaint['surface_ms']:.2f} ms", f"{repaint['plain_ms']:.2f} ms",
    f"{repaint['ratio']:.2f} (goal <= 1.3)")
drag = {(int(b["name"].split("width:")[1].split("/")[0]), "big:1" in b["name"]): b for b in runs("bench_drag")}
for (w, big), b in sorted(drag.items()):
    shapes = int(b["shapes"])
    row(f"drag step at {w} px wide, {shapes} shapes", f"{b['step_ms']:.3f} ms", f"own {b['own_ms']:.3f} ms",
        f"{b['step_ms'] / b['own_ms']:.1f}x the table's own drag")
for w in sorted({k[0] for k in drag}):
    if (w, True) in drag and (w, False) in drag:
        row(f"drag step at {w} px: 500 / 1 shapes", "", "",
            f"{drag[(w, True)]['step_ms'] / drag[(w, False)]['step_ms']:.2f} (independent: about 1)")
zoom = {b["name"]: b for b in runs("bench_zoom")}
b = next(b for name, b in zoom.items() if name.startswith("BM_ZoomStep"))
row("zoom step, 500 slots at 1366 x 768, ladder", f"median {b['median_ms']:.2f} ms", "",
    f"worst {b['worst_ms']:.2f} ms (goal <= 8 ms)")
for name, b in sorted(zoom.items()):
    if name.startswith("BM_ScrollStep"):
        percent = name.split("zoom_percent:")[1].split("/")[0]
        row(f"scroll step at {percent} %, 500 slots", f"median {b['median_ms']:.2f} ms", "",
            f"worst {b['worst_ms']:.2f} ms (goal <= 8 ms)")
files = {b["name"]: b for b in runs("bench_files")}
for name in ("BM_ReadDrawingFile", "BM_ReadDimensioningFile", "BM_WriteDimensioningFile", "BM_WriteDxf",
             "BM_SheetPdf", "BM_CanvasPng"):
    b = files[name]
    row(f"in one process: {name[3:]}", f"{b['real_time']:.3f} {b['time_unit']}", "", "")
row("sheet PDF, 500 slots: ours / peer", f"{pdf_big:.1f} ms", f"{peer_big:.1f} ms", f"{pdf_big / peer_big:.3f} (goal <= 0.15)")
row("sheet PDF, 20 figures: ours / peer", f"{pdf_small:.1f} ms", f"{peer_small:.1f} ms", f"{pdf_small / peer_small:.3f} (goal <= 0.4)")
if pdf_big_before == pdf_big_before:  # measured: BENCH_BEFORE was given
    row("sheet PDF, 500 slots: before / peer", f"{pdf_big_before:.1f} ms", f"{peer_big:.1f} ms",
        f"{pdf_big_before / peer_big:.3f}")
    row("sheet PDF, 20 figures: before / peer", f"{pdf_small_before:.1f} ms", f"{peer_small:.1f} ms",
        f"{pdf_small_before / peer_small:.3f}")
row("bare Qt one-page PDF / peer (floor)", f"{bare_pdf:.1f} ms", f"{peer_big:.1f} ms",
    f"{bare_pdf / peer_big:.3f} (500 slots), {bare_pdf / peer_small:.3f} (20 figures)")
row("canvas PNG, 500 slots / peer's PDF", f"{png:.1f} ms", f"{peer_big:.1f} ms", f"{png / peer_big:.3f}")
if png_before == png_before:  # measured: BENCH_BEFORE was given
    row("canvas PNG, 500 slots: ours / before", f"{png:.1f} ms", f"{png_before:.1f} ms",
        f"{png / png_before:.3f} (goal <= 0.3)")
row(".vor -> .zel, 500 slots / peer's PDF", f"{zel:.1f} ms", f"{peer_big:.1f} ms", f"{zel / peer_big:.3f}")
row("30 sheet PDFs: ours / peer's one call", f"{batch:.1f} ms", f"{peer_batch:.1f} ms", f"{batch / peer_batch:.3f} (goal <= 0.05)")
row("desktop start to first paint / bare window", f"{paint_ours:.1f} ms", f"{paint_bare:.1f} ms",
    f"{paint_ours / paint_bare:.2f}, {paint_ours - paint_bare:+.1f} ms (goal <= +5 ms)")
row("desktop start to first paint / peer's GUI", f"{paint_ours:.1f} ms", f"{paint_peer:.1f} ms",
    f"{paint_ours / paint_peer:.3f}")
if paint_before == paint_before:  # measured: BENCH_BEFORE was given
    row("desktop start to first paint / before", f"{paint_ours:.1f} ms", f"{paint_before:.1f} ms",
        f"{paint_ours / paint_before:.3f}")
row("processor time to first paint / bare", f"{cpu_ours:.1f} ms", f"{cpu_bare:.1f} ms",
    f"{cpu_ours / cpu_bare:.2f}, {cpu_ours - cpu_bare:+.1f} ms")
if cpu_before == cpu_before:
    row("processor time to first paint / before", f"{cpu_ours:.1f} ms", f"{cpu_before:.1f} ms",
        f"{cpu_ours / cpu_before:.3f}")
row("desktop peak RSS after start / peer's GUI", f"{mem_ours / 1024:.1f} MiB", f"{mem_peer / 1024:.1f} MiB",
    f"{mem_ours / mem_peer:.3f} (goal <= 0.36)")
row("bare Qt main window / peer's GUI (floor)", f"{mem_bare / 1024:.1f} MiB", f"{mem_peer / 1024:.1f} MiB",
    f"{mem_bare / mem_peer:.3f}")
row("desktop peak RSS after start / bare window", f"{mem_ours / 1024:.1f} MiB", f"{mem_bare / 1024:.1f} MiB",
    f"{mem_ours / mem_bare:.3f}, {(mem_ours - mem_bare) / 1024:+.1f} MiB")
if mem_before == mem_before:
    row("desktop peak RSS after start / before", f"{mem_ours / 1024:.1f} MiB",
        f"{mem_before / 1024:.1f} MiB", f"{mem_ours / mem_before:.3f}")
row("opening the 500-slot drawing adds", f"{(mem_ours_big - mem_ours) / 1024:.1f} MiB", "", "(goal <= 3 MiB)")

widths = [max(len(r[i]) for r in rows + [("measure", "ours", "reference", "ratio")]) for i in range(4)]
def line(r): return "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"
print(line(("measure", "ours", "reference", "ratio")))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows: print(line(r))
PY
echo "Drawing: $(cat "$work/big500.txt"); machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
