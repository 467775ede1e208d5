#!/usr/bin/env python3
"""Times commands in turn, RUNS rounds of one run each, and prints the median wall time of
every command in milliseconds, one per line, in the order given.

    interleaved_runs.py RUNS 'COMMAND 1' 'COMMAND 2' ...

Each command runs through the shell with its output discarded; a command that fails stops
the measurement with its status. The first round is a warm-up and is not counted."""
import statistics
import subprocess
import sys
import time


def timed(command):
    start = time.perf_counter()
    done = subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = (time.perf_counter() - start) * 1000.0
    if done.returncode != 0:
        sys.stderr.write(f"failed ({done.returncode}): {command}\n{done.stderr.decode(errors='replace')}")
        sys.exit(1)
    return elapsed


def main():
    runs = int(sys.argv[1])
    commands = sys.argv[2:]
    times = [[] for _ in commands]
    for round_number in range(runs + 1):
        for i, command in enumerate(commands):
            t = timed(command)
            if round_number > 0:
                times[i].append(t)
    for t in times:
        print(f"{statistics.median(t):.2f}")


if __name__ == "__main__":
    main()
