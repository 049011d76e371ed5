#!/bin/sh
# Builds the suite, assembles the sample program folder and runs every
# program in it headless (key pauses take the end of input as a key press).
set -e
cd "$(dirname "$0")/.."
scripts/install_debian_packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
folder=build/program_folder
results=build/sample_results
for program in $(cat scripts/sample_programs.txt); do
  if [ -x "$folder/$program" ]; then
    echo "=== $program"
    status=0
    env -u DISPLAY "$folder/$program" </dev/null || status=$?
    echo "=== $program ended with exit status $status"
    # Every program rewrites the same result files: keep a copy of each run's.
    mkdir -p "$results/$program"
    for f in ergebnis.001 ergebnis.003 ergebnis.bmp; do
      [ -f "$folder/$f" ] && cp "$folder/$f" "$results/$program/"
    done
  fi
done
echo "Each program's result files are in $results/PROGRAM; the folder itself is $folder"
