#!/usr/bin/env bash
# Runs the given command against a print server of its own: a private cupsd in a temporary
# folder, reachable only through a unix socket there, with one PDF queue as its default.
# The machine's own print server and printers are never touched.
#
#   private_cups.sh CMD...   exports CUPS_SERVER (the socket) and ZELBANJE_TEST_PDF_DIR
#                            (where the queue writes its PDFs), runs CMD, stops the server,
#                            removes everything and exits with CMD's status.
#
# Without cupsd, lpadmin or the cups-pdf backend (or when not root) it just runs CMD.
set -uo pipefail

queue=zelbanje-test-pdf
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [[ $# -eq 0 ]]; then
  echo "usage: $0 CMD..." >&2
  exit 2
fi

# Already inside a private server (a test calling this again): use that one.
if [[ -n "${ZELBANJE_PRIVATE_CUPS:-}" && -S "${CUPS_SERVER:-}" && -d "${ZELBANJE_TEST_PDF_DIR:-}" ]]; then
  exec "$@"
fi

if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null || [[ ! -x $backend ]] ||
  [[ ! -f $ppd ]] || [[ $(id -u) -ne 0 ]]; then
  echo "private_cups.sh: cupsd, lpadmin, the cups-pdf backend or root rights missing;" \
    "running without a print server" >&2
  exec "$@"
fi

# A run that was killed outright could not clean up: its folder and settings file stay with
# a server pid that is gone. Sweep those first.
for stale in "${TMPDIR:-/tmp}"/zelbanje-cups.*; do
  [[ -f $stale/cupsd.pid ]] || continue
  kill -0 "$(cat "$stale/cupsd.pid")" 2>/dev/null && continue
  rm -f "/etc/cups/cups-pdf-zelbanje-test-${stale##*.}.conf"
  rm -rf "$stale"
done

root=$(mktemp -d "${TMPDIR:-/tmp}/zelbanje-cups.XXXXXX")
# cups-pdf reads its settings only from /etc/cups, from cups-pdf-NAME.conf for the device
# cups-pdf:/NAME. A name of this run's own keeps the machine's cups-pdf.conf (which writes
# into the user's home) untouched and lets two runs at once keep their PDFs apart.
device_name=zelbanje-test-${root##*.}
queue_conf=/etc/cups/cups-pdf-$device_name.conf
cupsd_pid=
conf_written=

stop_server() {
  if [[ -n $cupsd_pid ]] && kill -0 "$cupsd_pid" 2>/dev/null; then
    kill -TERM "$cupsd_pid" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 "$cupsd_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  cupsd_pid=
}

cleanup() {
  stop_server
  [[ -n $conf_written ]] && rm -f "$queue_conf"
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "private_cups.sh: $*" >&2
  [[ -f $root/log/error_log ]] && tail -n 20 "$root/log/error_log" >&2
  exit 1
}

# The filters run as lp: the spool folders must be reachable for it.
chmod 755 "$root"
mkdir -p "$root"/{spool/tmp,cache,state,log,ppd,pdf,cups-pdf-spool}
chgrp lp "$root/spool" "$root/spool/tmp" "$root/cache"
chmod 1770 "$root/spool/tmp"
chmod 710 "$root/spool"
chmod 1777 "$root/pdf"

socket=$root/cups.sock
cat >"$root/cupsd.conf" <<EOF
Listen $socket
LogLevel ${ZELBANJE_CUPS_LOG_LEVEL:-warn}
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$root/cups-files.conf" <<EOF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
FileDevice No
EOF
cat >"$queue_conf" <<EOF
Out $root/pdf
AnonDirName $root/pdf
Spool $root/cups-pdf-spool
Log $root/log
Label 1
Grp root
EOF
conf_written=1

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
cupsd_pid=$!
echo "$cupsd_pid" >"$root/cupsd.pid"

export CUPS_SERVER=$socket
ready=
for _ in $(seq 100); do
  kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd stopped at start"
  if [[ -S $socket ]] && lpstat -r >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
[[ -n $ready ]] || fail "cupsd did not answer on $socket"

lpadmin -p "$queue" -v "cups-pdf:/$device_name" -P "$ppd" -E 2>"$root/log/lpadmin" ||
  fail "lpadmin could not add $queue: $(cat "$root/log/lpadmin")"
# Poppler's cairo renderer turns the jobs' PDF into PostScript for cups-pdf keeping the text
# readable (Western code page glyphs); Ghostscript's, the default, draws every glyph as a
# picture.
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo ||
  fail "lpadmin could not set the renderer of $queue"
lpadmin -d "$queue" || fail "lpadmin could not make $queue the default"

export ZELBANJE_TEST_PDF_DIR=$root/pdf
export ZELBANJE_PRIVATE_CUPS=1
"$@"
status=$?
exit "$status"
