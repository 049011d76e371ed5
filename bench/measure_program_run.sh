#!/bin/sh
# Measures whole headless runs of the programs in a copy of the ready
# program folder: each program's median wall time as a ratio to /bin/true,
# measured interleaved (one run of each in turn, so that a busy machine
# slows all alike), and each program's peak memory (largest resident set,
# by GNU time). The copy lies in TMPDIR (default /tmp): its file system
# counts, since every run rewrites its result files.
# Usage: bench/measure_program_run.sh BUILD_DIR [PROGRAM ...]
#   RUNS   runs per program (default 201)
# Without PROGRAM names: every program of scripts/sample_programs.txt that
# is built. Measure a Release build: sanitizers multiply both figures.
set -e
build=${1:?build directory}
shift
repo=$(cd "$(dirname "$0")/.." && pwd)
if [ "$#" -eq 0 ]; then
  set -- $(cat "$repo/scripts/sample_programs.txt")
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$build/program_folder/." "$folder/"
python3 - "$folder" "${RUNS:-201}" "$@" <<'PYTHON'
import os, statistics, sys, time

folder, runs, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
programs = [p for p in programs if os.access(os.path.join(folder, p), os.X_OK)]
environment = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
null = os.open(os.devnull, os.O_RDWR)

def spawn(argv):
    return os.posix_spawn(argv[0], argv, environment,
                          file_actions=[(os.POSIX_SPAWN_DUP2, null, 0),
                                        (os.POSIX_SPAWN_DUP2, null, 1),
                                        (os.POSIX_SPAWN_DUP2, null, 2)])

def timed_run(path):
    """Wall time (s) and exit status of one run, its input at its end."""
    start = time.perf_counter()
    _, status = os.waitpid(spawn([path]), 0)
    return time.perf_counter() - start, os.waitstatus_to_exitcode(status)

def peak_kilobytes(path):
    """Largest resident set of one run. GNU time measures it: a child of
    this interpreter would count the interpreter's own pages it starts with."""
    report = os.path.join(folder, "peak_memory.txt")
    os.waitpid(spawn(["/usr/bin/time", "-o", report, "-f", "%M", path]), 0)
    with open(report) as f:
        return int(f.read().split()[-1])

paths = {"/bin/true": "/bin/true"}
paths.update({p: os.path.join(folder, p) for p in programs})
times = {name: [] for name in paths}
status = {name: timed_run(path)[1] for name, path in paths.items()}  # warms the page cache
for _ in range(runs):
    for name, path in paths.items():
        times[name].append(timed_run(path)[0])
peak = {name: max(peak_kilobytes(path) for _ in range(5)) for name, path in paths.items()}

baseline = statistics.median(times["/bin/true"])
print(f"{runs} interleaved headless runs each (target: at most 1.5 x /bin/true, at most 8 MB)")
print(f"{'program':<16} {'median ms':>10} {'x /bin/true':>12} {'peak MB':>9}  exit")
for name in paths:
    median = statistics.median(times[name])
    print(f"{name:<16} {median * 1000:>10.3f} {median / baseline:>12.2f} "
          f"{peak[name] / 1024:>9.1f}  {status[name]}")
PYTHON
