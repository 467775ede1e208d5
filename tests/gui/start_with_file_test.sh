#!/usr/bin/env bash
# Starts the real program under a virtual X server with a file on its command line, as the
# desktop's file manager does, and waits for the window to show that file in its caption.
#
#   start_with_file_test.sh ZELBANJE ZELBANJE_EXPORT SOURCE_DIR
set -uo pipefail

program=$1
export_bin=$2
source_dir=$3

for tool in Xvfb xdotool; do
  command -v $tool >/dev/null && continue
  if [[ "${CI:-}" == true ]]; then
    echo "FAIL: $tool is not installed (scripts/deps.sh --tests installs it)" >&2
    exit 1
  fi
  echo "$tool is not installed: skipped"
  exit 77
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-start-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export HOME=$work XDG_CONFIG_HOME=$work/config  # recent files and settings stay here

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# caption_after_start CAPTION ARGS...: runs the program with ARGS on a display of its own
# until its window's caption is CAPTION (or a generous while has passed); prints the last
# caption seen. The X server picks a free display itself and says which (-displayfd), so
# tests running at the same time never race for one display number.
caption_after_start() {
  local want=$1
  shift
  local display_file=$work/display.$RANDOM
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  local server=$!
  local number=
  for _ in $(seq 100); do
    number=$(tr -dc 0-9 <"$display_file")
    [[ -n $number ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $number ]]; then
    kill "$server" 2>/dev/null
    echo "(no X server)"
    return
  fi
  DISPLAY=:$number QT_QPA_PLATFORM=xcb "$program" "$@" 2>/dev/null &
  local pid=$!
  local seen=
  for _ in $(seq 600); do
    for window in $(DISPLAY=:$number xdotool search --pid "$pid" 2>/dev/null); do
      seen=$(DISPLAY=:$number xdotool getwindowname "$window" 2>/dev/null)
      [[ $seen == "$want" ]] && break 2
    done
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  echo "$seen"
}

cp "$source_dir/examples/vaja1.vor" vaja1.vor
seen=$(caption_after_start "$work/vaja1.vor" /p:3 vaja1.vor)
[[ $seen == "$work/vaja1.vor" ]] || fail "a drawing file on the command line: the caption is '$seen'"

cp "$source_dir/tests/data/dxf/bulges.dxf" risba.dxf
seen=$(caption_after_start "$work/risba.dxf" risba.dxf /p:3)
[[ $seen == "$work/risba.dxf" ]] || fail "a DXF drawing on the command line: the caption is '$seen'"

# A dimensioning file is known by its contents, whatever its name says.
"$export_bin" vaja1.vor saved.zel || fail "zelbanje-export could not write saved.zel"
printf 'Odprta ob zagonu\0' | dd of=saved.zel bs=1 seek=24 conv=notrunc status=none
mv saved.zel saved.vor
seen=$(caption_after_start "Odprta ob zagonu" saved.vor)
[[ $seen == "Odprta ob zagonu" ]] || fail "a dimensioning file on the command line: the caption is '$seen'"

[[ $failures -eq 0 ]] || exit 1
echo "ok"
