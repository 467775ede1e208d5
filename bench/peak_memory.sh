#!/usr/bin/env bash
# Starts a program, waits until it has settled, and prints its peak resident memory in KiB
# (VmHWM of /proc/PID/status); then ends it. Run it on an X display (xvfb-run).
#
#   peak_memory.sh SECONDS PROGRAM [ARGUMENT...]
set -uo pipefail
seconds=$1
shift
"$@" >/dev/null 2>&1 &
pid=$!
sleep "$seconds"
if ! peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || [[ -z $peak ]]; then
  echo "peak_memory.sh: $1 ended before it was measured" >&2
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
echo "$peak"
