#!/bin/sh
# Measures whole headless runs of a program in a copy of the ready program
# folder with /usr/bin/time: elapsed time and peak memory of each run.
# Usage: bench/measure_program_run.sh BUILD_DIR PROGRAM [RUNS]
set -e
build=${1:?build directory}
program=${2:?program name}
runs=${3:-20}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$build/program_folder/." "$folder/"
i=0
while [ "$i" -lt "$runs" ]; do
  env -u DISPLAY /usr/bin/time -f "%e %M" "$folder/$program" </dev/null 2>&1 >/dev/null | tail -1
  i=$((i + 1))
done | sort -n | awk -v p="$program" '
  { if (NR == 1) best = $1; if ($2 > peak) peak = $2; worst = $1 }
  END { printf "%s: elapsed %s s best, %s s worst, peak memory %d kB\n", p, best, worst, peak }'
