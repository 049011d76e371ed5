#!/bin/sh
# Builds the suite, assembles the sample program folder and runs every
# program headless (key pauses take the end of input as a key press) in a
# fresh copy of it, so that the sample's results never land in the folder
# that users copy for a case of their own.
set -e
cd "$(dirname "$0")/.."
scripts/install_debian_packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
folder=build/program_folder
run_folder=build/sample_run
results=build/sample_results
marker=build/sample_run_started

# The program folder keeps what the build put there: programs, data files,
# pictures, one sample input per program. An earlier version of this
# command ran the samples inside it; remove what those runs left (names
# matched regardless of case, as the programs match them): cover, listing
# and sketch (ergebnis.*), the system pictures copied onto their fixed
# names (the numbered sample pictures such as kv-wst1.jpg stay), the CAD
# hand-over files, the canopy's load hand-over files and the beam's nine
# work files (by their names: a user's "tq-dlt.inp.bak" stays).
for path in "$folder"/*; do
  [ -f "$path" ] || continue
  name=$(basename "$path" | tr 'A-Z' 'a-z')
  case "$name" in
    ergebnis.* | \
    kv-bopla.jpg | kv-trape.jpg | kv-konso.jpg | kv-lager.jpg | kv-kipps.jpg | kv-wst.jpg | \
    kv-vorda.jpg | \
    kv_konso.aus | kv_lager.aus | kv_trepp.aus | kv_konta.aus | \
    kp2max.wll | kp2min.wll | kp1max.wll | \
    tq-dlt.222 | tq-dlt.333 | tq-dlt.bkb | tq-dlt.bke | tq-dlt.erg | tq-dlt.neu | \
    tq-dlt.she | tq-dlt.shw | tq-dlt.123)
      rm -f "$path" ;;
  esac
done

# One fresh copy for the whole sequence (the canopy's load hand-over files
# stay in it for the contact-plate program), made anew on every call.
rm -rf "$run_folder"
cp -RL "$folder" "$run_folder"

for program in $(cat scripts/sample_programs.txt); do
  if [ -x "$run_folder/$program" ]; then
    echo "=== $program"
    # Files written from now on are this run's: the marker's time lies
    # before them and after every file an earlier run wrote (file times may
    # be as coarse as a clock tick, hence the short pause).
    touch "$marker"
    sleep 0.05
    status=0
    env -u DISPLAY "$run_folder/$program" </dev/null || status=$?
    echo "=== $program ended with exit status $status"
    # Every program rewrites the same result names: keep a copy of the
    # files this run wrote (cover, listing, sketch, picture, hand-over
    # files). The hand-over files also stay in the folder for the next program.
    # The folder's lock file (.kv-statik.lock, made by the first run) is no
    # result.
    rm -rf "${results:?}/$program"
    mkdir -p "$results/$program"
    find "$run_folder" -maxdepth 1 -type f -newer "$marker" ! -name .kv-statik.lock \
      -exec cp -p {} "$results/$program/" \;
    if [ -f "$results/$program/ergebnis.003" ]; then
      echo "=== $program listing: $(pwd)/$results/$program/ergebnis.003"
    else
      echo "=== $program wrote no listing"
    fi
  fi
done
rm -f "$marker"
echo "Each program's result files are in $results/PROGRAM; the programs ran in $run_folder."
echo "$folder holds no result file: copy it for a case of your own."
