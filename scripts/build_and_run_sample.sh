#!/bin/sh
# Builds the suite, assembles the sample program folder and runs every
# program in it headless (key pauses take the end of input as a key press).
set -e
cd "$(dirname "$0")/.."
scripts/install_debian_packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
folder=build/program_folder
for program in $(cat scripts/sample_programs.txt); do
  if [ -x "$folder/$program" ]; then
    echo "=== $program"
    status=0
    env -u DISPLAY "$folder/$program" </dev/null || status=$?
    echo "=== $program ended with exit status $status"
  fi
done
echo "Results (ergebnis.001, ergebnis.003, pictures) are in $folder"
