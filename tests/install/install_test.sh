#!/usr/bin/env bash
# Installs the built programs into a temporary prefix, or packs them as a Debian package,
# and checks what lands where.
#
#   install_test.sh CASE BUILD_DIR
set -uo pipefail

case_name=$1
build=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A tool the check needs: missing it skips the test, except in CI where it must be there.
need() {
  command -v "$1" >/dev/null && return 0
  if [[ "${CI:-}" == true ]]; then
    echo "FAIL: $1 is not installed (scripts/deps.sh --tests installs it)" >&2
    exit 1
  fi
  echo "$1 is not installed: skipped"
  exit 77
}

# printing_after_start PROGRAM OUT: starts PROGRAM on a virtual X server of its own without
# a print server, writes the files its process maps to OUT.start once its window shows,
# presses Ctrl+P ("&Tiskanje", which loads the printing library and then asks where the PDF
# file printer should write) and writes them to OUT.print once the printing library is
# mapped or a generous while has passed.
printing_after_start() {
  local program=$1 out=$2
  : >"$out.start"
  : >"$out.print"
  mkdir -p "$work/home"
  local display_file=$work/display.$RANDOM
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  local server=$! number=
  for _ in $(seq 100); do
    number=$(tr -dc 0-9 <"$display_file")
    [[ -n $number ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $number ]]; then
    kill "$server" 2>/dev/null
    return
  fi
  HOME=$work/home XDG_CONFIG_HOME=$work/home/config CUPS_SERVER=$work/no-print-server \
    DISPLAY=:$number QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
  local pid=$! window=
  for _ in $(seq 600); do
    window=$(DISPLAY=:$number xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -n $window ]]; then
    sleep 0.5  # the first paint
    cp "/proc/$pid/maps" "$out.start"
    DISPLAY=:$number xdotool windowfocus --sync "$window" key ctrl+p 2>/dev/null
    for _ in $(seq 300); do
      grep -q 'libzelbanje-printing\.so' "/proc/$pid/maps" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    cp "/proc/$pid/maps" "$out.print" 2>/dev/null
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
}

# check_printing_loaded PROGRAM LIBRARY: the program maps neither Qt's printing support nor
# libcups nor its printing library after start, and the library LIBRARY with both at the
# first print.
check_printing_loaded() {
  local program=$1 library=$2
  printing_after_start "$program" "$work/maps"
  grep -q 'libQt6Widgets\.so' "$work/maps.start" || fail "$program showed no window"
  for name in libQt6PrintSupport libcups libzelbanje-printing; do
    grep -q "/$name\.so" "$work/maps.start" && fail "$program maps $name at start"
    grep -q "/$name\.so" "$work/maps.print" || fail "$program does not map $name after Ctrl+P"
  done
  local mapped
  mapped=$(grep -o '/[^ ]*/libzelbanje-printing\.so$' "$work/maps.print" | sort -u)
  [[ -z $mapped || $mapped == "$(realpath "$library")" ]] || fail "$program loaded $mapped, not $library"
}

# check_speaks_english PROGRAM: the installed zelbanje-export finds its English texts'
# library, and without LANGUAGE asking for English it stays Slovenian.
check_speaks_english() {
  local program=$1
  env -u DISPLAY LANGUAGE=en "$program" --help >"$work/help" 2>"$work/help-errors" ||
    fail "$program --help failed in English: $(cat "$work/help-errors")"
  grep -q '^Usage: zelbanje-export' "$work/help" || fail "$program does not speak English: $(head -1 "$work/help")"
  [[ -s $work/help-errors ]] && fail "$program warned in English: $(cat "$work/help-errors")"
  env -u DISPLAY LANGUAGE=sl "$program" --help >"$work/help" 2>&1
  grep -q '^Uporaba: zelbanje-export' "$work/help" || fail "$program does not speak Slovenian: $(head -1 "$work/help")"
}

png_size() { od -An -t u1 -j 16 -N 8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
entry_types() { sed -n 's/^MimeType=//p' "$1" | tr ';' '\n' | sed '/^$/d'; }

case $case_name in
  installed_files)
    need desktop-file-validate
    need update-mime-database
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 || fail "cmake --install failed: $(cat "$work/log")"
    for program in zelbanje zelbanje-export; do
      [[ -x $prefix/bin/$program ]] || fail "bin/$program is not installed"
    done
    need dpkg-architecture
    need Xvfb
    need xdotool
    library=$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zelbanje/libzelbanje-printing.so
    [[ -f $library ]] || fail "the printing library is not in lib/<multiarch>/zelbanje"
    check_printing_loaded "$prefix/bin/zelbanje" "$library"
    env -u DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/bin/zelbanje-export" --help >"$work/help" 2>&1 ||
      fail "the installed zelbanje-export does not run: $(cat "$work/help")"
    check_speaks_english "$prefix/bin/zelbanje-export"
    # The installed program writes the sheet's PDF itself and finds its companion for what Qt
    # draws in libexec.
    source_dir=$(cd "$(dirname "$0")/../.." && pwd)
    for output in sheet.pdf canvas.png; do
      env -u DISPLAY "$prefix/bin/zelbanje-export" "$source_dir/examples/vaja1.vor" "$work/$output" \
        >"$work/log" 2>&1 || fail "the installed zelbanje-export did not write $output: $(cat "$work/log")"
    done

    entry=$prefix/share/applications/si.zelbanje.Zelbanje.desktop
    [[ -f $entry ]] || fail "no desktop entry"
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused the entry: $report"
    [[ -z $report ]] || fail "desktop-file-validate had remarks: $report"
    grep -qx 'Exec=zelbanje %f' "$entry" || fail "the entry does not hand over the file: $(grep ^Exec "$entry")"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 32 64 128; do
      png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
      [[ -f $png ]] || fail "no $size-pixel icon $icon.png in the hicolor theme"
      [[ $(png_size "$png") == "${size}x$size" ]] || fail "$png is $(png_size "$png") pixels"
    done

    need appstreamcli
    need man
    metainfo=$prefix/share/metainfo/si.zelbanje.Zelbanje.metainfo.xml
    [[ -f $metainfo ]] || fail "no AppStream metainfo"
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli refused the metainfo: $report"
    grep -q '<launchable type="desktop-id">si.zelbanje.Zelbanje.desktop</launchable>' "$metainfo" ||
      fail "the metainfo does not name the desktop entry"
    for page in zelbanje zelbanje-export; do
      gz=$prefix/share/man/man1/$page.1.gz
      [[ -f $gz ]] || { fail "no manual page $page(1)"; continue; }
      text=$(MANWIDTH=80 man -l "$gz" 2>"$work/man-errors") || fail "man cannot render $page(1)"
      [[ -s $work/man-errors ]] && fail "$page(1) has errors: $(cat "$work/man-errors")"
      grep -q "^IME" <<<"$text" || fail "$page(1) has no section IME: $text"
    done
    # The command's page is made from its help, so every option of the one is in the other.
    env -u DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/bin/zelbanje-export" --help | grep -o -- '--[a-z0-9-]*' | sort -u >"$work/options"
    page_text=$(MANWIDTH=200 man -l "$prefix/share/man/man1/zelbanje-export.1.gz" 2>/dev/null)
    while read -r option; do
      grep -q -- "$option" <<<"$page_text" || fail "zelbanje-export(1) lacks $option"
    done <"$work/options"
    [[ -f $prefix/share/bash-completion/completions/zelbanje-export ]] || fail "no shell completion"
    bash -n "$prefix/share/bash-completion/completions/zelbanje-export" || fail "the completion is not valid bash"

    packages=$prefix/share/mime/packages
    [[ -f $packages/zelbanje.xml ]] || fail "no shared MIME file"
    update-mime-database "$prefix/share/mime" >"$work/log" 2>&1 ||
      fail "update-mime-database refused the MIME file: $(cat "$work/log")"
    globs=$prefix/share/mime/globs2
    declare -A wanted=([vor]=application/x-zelbanje-drawing [zel]=application/x-zelbanje-dimensioning
                       [dxf]=image/vnd.dxf)
    for extension in "${!wanted[@]}"; do
      type=${wanted[$extension]}
      entry_types "$entry" | grep -qx "$type" || fail "MimeType= lacks $type (.$extension)"
      # DXF is Debian's own type; the other two come with the program.
      if [[ $extension == dxf ]]; then
        grep -q "type=\"$type\"" /usr/share/mime/packages/freedesktop.org.xml 2>/dev/null ||
          fail "$type is not a known type"
      else
        grep -q ":$type:\*\.$extension$" "$globs" || fail ".$extension is not $type in $(cat "$globs")"
      fi
    done
    grep -q 'VORDAL@KJ-VER1.05' "$prefix/share/mime/magic" ||
      fail "a dimensioning file is not recognised by its identification"
    ;;
  debian_package)
    need dpkg-deb
    need dpkg-shlibdeps
    need dpkg-architecture
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/log" 2>&1 ||
      fail "cpack failed: $(cat "$work/log")"
    debs=("$work"/zelbanje_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "not one package: ${debs[*]}"
    deb=${debs[0]}
    info=$(dpkg-deb -I "$deb") || fail "dpkg-deb cannot read $deb"
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in fonts-osifont fonts-liberation2 libqt6widgets6 libqt6printsupport6 libcups2; do
      grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
    done
    [[ $(dpkg-deb -f "$deb" Recommends) == qt6-translations-l10n ]] ||
      fail "Recommends is not qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
    [[ $(dpkg-deb -f "$deb" Package) == zelbanje ]] || fail "the package is not named zelbanje: $info"
    contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
    for path in ./usr/bin/zelbanje ./usr/bin/zelbanje-export ./usr/share/applications/si.zelbanje.Zelbanje.desktop \
                ./usr/share/doc/zelbanje/copyright ./usr/share/doc/zelbanje/changelog.gz \
                ./usr/share/man/man1/zelbanje.1.gz ./usr/share/man/man1/zelbanje-export.1.gz \
                ./usr/share/metainfo/si.zelbanje.Zelbanje.metainfo.xml \
                ./usr/share/mime/packages/zelbanje.xml ./usr/share/thumbnailers/zelbanje.thumbnailer \
                ./usr/share/icons/hicolor/{32x32,64x64,128x128}/apps/zelbanje.png \
                ./usr/libexec/zelbanje/zelbanje-export-qt ./usr/libexec/zelbanje/zelbanje-export-print \
                "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zelbanje/libzelbanje-printing.so" \
                "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zelbanje/libzelbanje-words.so"; do
      grep -qx -- "$path" <<<"$contents" || fail "$path is not in the package"
    done
    # The packaged program finds its printing library where the package puts it.
    need Xvfb
    need xdotool
    root=$work/root
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"
    check_printing_loaded "$root/usr/bin/zelbanje" \
      "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zelbanje/libzelbanje-printing.so"
    check_speaks_english "$root/usr/bin/zelbanje-export"
    # As a packager would check it: no error or warning (the lintian-overrides file, if one
    # is ever needed, gives the reason of each exception).
    need lintian
    lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
      fail "lintian found errors or warnings: $(grep -v 'root privileges' "$work/lintian")"
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac

[[ $failures -eq 0 ]] || exit 1
echo "ok"
