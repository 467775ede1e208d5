#!/usr/bin/env python3
"""Times commands in turn, RUNS rounds of one run each, and prints the median wall time of
every command in milliseconds, one per line, in the order given.

    interleaved_runs.py [--cpu] RUNS 'COMMAND 1' 'COMMAND 2' ...

With --cpu each line also gives, after the wall time, the median processor time (user and
system) the command's processes took. Each command runs through the shell with its output
discarded; a command that fails stops the measurement with its status. The first round is a
warm-up and is not counted."""
import resource
import statistics
import subprocess
import sys
import time


def children_cpu_ms():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (usage.ru_utime + usage.ru_stime) * 1000.0


def timed(command):
    cpu = children_cpu_ms()
    start = time.perf_counter()
    done = subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = (time.perf_counter() - start) * 1000.0
    if done.returncode != 0:
        sys.stderr.write(f"failed ({done.returncode}): {command}\n{done.stderr.decode(errors='replace')}")
        sys.exit(1)
    return elapsed, children_cpu_ms() - cpu


def main():
    arguments = sys.argv[1:]
    with_cpu = arguments[:1] == ["--cpu"]
    if with_cpu:
        arguments = arguments[1:]
    runs = int(arguments[0])
    commands = arguments[1:]
    times = [[] for _ in commands]
    cpus = [[] for _ in commands]
    for round_number in range(runs + 1):
        for i, command in enumerate(commands):
            t, cpu = timed(command)
            if round_number > 0:
                times[i].append(t)
                cpus[i].append(cpu)
    for t, cpu in zip(times, cpus):
        print(f"{statistics.median(t):.2f} {statistics.median(cpu):.2f}" if with_cpu
              else f"{statistics.median(t):.2f}")


if __name__ == "__main__":
    main()
