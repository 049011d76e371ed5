#!/bin/sh
# Measures one whole headless run of a program in a copy of the ready
# program folder: wall time and peak memory, with /usr/bin/time.
# Usage: bench/measure_program_run.sh BUILD_DIR PROGRAM [RUNS]
set -e
build=${1:?build directory}
program=${2:?program name}
runs=${3:-20}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$build/program_folder/." "$folder/"
best=""
peak=0
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(date +%s%N)
  kilobytes=$(env -u DISPLAY /usr/bin/time -f "%M" "$folder/$program" </dev/null 2>&1 >/dev/null | tail -1)
  end=$(date +%s%N)
  micros=$(( (end - start) / 1000 ))
  [ "$kilobytes" -gt "$peak" ] && peak=$kilobytes
  if [ -z "$best" ] || [ "$micros" -lt "$best" ]; then best=$micros; fi
  i=$((i + 1))
done
echo "$program: best wall time ${best} us (time and fork included) over $runs runs, peak memory ${peak} kB"
