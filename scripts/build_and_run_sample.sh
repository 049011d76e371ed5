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
marker=build/sample_run_started
for program in $(cat scripts/sample_programs.txt); do
  if [ -x "$folder/$program" ]; then
    echo "=== $program"
    # Files written from now on are this run's: the marker's time lies
    # before them and after every file an earlier run wrote (file times may
    # be as coarse as a clock tick, hence the short pause).
    touch "$marker"
    sleep 0.05
    status=0
    env -u DISPLAY "$folder/$program" </dev/null || status=$?
    echo "=== $program ended with exit status $status"
    # Every program rewrites the same result names: keep a copy of the
    # files this run wrote (cover, listing, sketch, picture, hand-over
    # files). The hand-over files also stay in the folder for the next program.
    rm -rf "${results:?}/$program"
    mkdir -p "$results/$program"
    find "$folder" -maxdepth 1 -type f -newer "$marker" -exec cp -p {} "$results/$program/" \;
    if [ -f "$results/$program/ergebnis.003" ]; then
      echo "=== $program listing: $(pwd)/$results/$program/ergebnis.003"
    else
      echo "=== $program wrote no listing"
    fi
  fi
done
rm -f "$marker"
echo "Each program's result files are in $results/PROGRAM; the folder itself is $folder"
