#!/usr/bin/env bash
# Prints how many compilers to run at once: one per processor, but no more than the free
# memory holds (about 1.2 GB each at their peak), so that a small or busy machine is not
# driven out of memory.
jobs=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)
if [[ ${available_kb:-0} -gt 0 ]]; then
  by_memory=$((available_kb / 1200000))
  [[ $by_memory -lt 1 ]] && by_memory=1
  [[ $by_memory -lt $jobs ]] && jobs=$by_memory
fi
echo "$jobs"
