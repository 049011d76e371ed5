#!/bin/bash
# The README promises one grep that finds every mark of a check not met in
# the listings and no line of a sound sample listing, and one that finds
# every corrected value. Runs the sample
# programs in a copy of the program folder, then cases that fail a check,
# and greps each listing with the pattern taken from the README itself.
set -u
program_folder=$1
source_dir=$2
failures=0

pattern=$(sed -n "s/^    grep -nE '\(.*\)' ergebnis\.003\$/\1/p" "$source_dir/README.md")
if [ -z "$pattern" ]; then
  echo "README.md holds no line \"    grep -nE '...' ergebnis.003\""
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_folder() {
  rm -rf "$work/folder"
  cp -RL "$program_folder" "$work/folder"
}

# Replaces line N of a file of the work folder by a text, keeping CR LF.
set_line() {
  local file=$work/folder/$1 line=$2 text=$3
  awk -v n="$line" -v t="$text" '{ if (NR == n) print t "\r"; else print }' "$file" >"$file.new"
  mv "$file.new" "$file"
}

run() {
  (cd "$work/folder" && env -u DISPLAY "./$1" </dev/null >/dev/null 2>&1)
  local status=$?
  if [ "$status" -ge 2 ] || [ ! -f "$work/folder/ergebnis.003" ]; then
    echo "$1 ended with $status and no listing"
    failures=$((failures + 1))
    return 1
  fi
}

# A sound design: every sample program in the order of the sample run (the
# canopy's hand-over files reach the contact plate), no line may match.
fresh_folder
for program in $(cat "$source_dir/scripts/sample_programs.txt"); do
  rm -f "$work/folder/ergebnis.003"
  run "$program" || continue
  if grep -aE "$pattern" "$work/folder/ergebnis.003"; then
    echo "the pattern matches the sound sample listing of $program (lines above)"
    failures=$((failures + 1))
  fi
done

# A case that fails a check: the listing must hold the mark (a fixed text).
expect_mark() {
  local program=$1 mark=$2
  if ! grep -aF "$mark" "$work/folder/ergebnis.003" | grep -qaE "$pattern"; then
    echo "$program: the pattern does not find \"$mark\""
    failures=$((failures + 1))
  fi
}

# Ground slab 10 cm under Vk 1000 on wall type 1 without automatic
# thickness: the punching bound of five times the thickness is reached.
fresh_folder
set_line kv_bopla.inp 7 10
set_line kv_bopla.inp 13 1000
set_line kv_bopla.inp 15 1
set_line kv_bopla.inp 19 nein
run ground_slab && expect_mark ground_slab "Durchstanznachweis nicht erfuellt"

# Retaining wall on soil of 15 degrees friction: the sliding safety stays
# below 1.5.
fresh_folder
set_line kv_wst.inp 21 15
set_line kv_wst.inp 23 10
run retaining_wall && expect_mark retaining_wall "<  1.5  !"

# Girder with a top flange 20 cm wide and 40 m long: no stability.
fresh_folder
set_line kv_kipps.inp 7 20
set_line kv_kipps.inp 23 40
run girder && expect_mark girder "NICHT gewaehrleistet"

# Corbel under 1500 kN: the strut is overstressed.
fresh_folder
set_line kv_Konso.inp 13 1500
run corbel && expect_mark corbel "Konsole muss vergroessert werden" &&
  expect_mark corbel "manuell Bewehrung waehlen"

# Contact plate under 200 kNm and 300 kN: concrete stress, studs and plate.
fresh_folder
set_line kv_konta.inp 13 200
set_line kv_konta.inp 15 300
run contact_plate && expect_mark contact_plate "NEU waehlen" &&
  expect_mark contact_plate "nicht erfuellt"

# Beam of three spans only 0.35 m high under a live load of 8 kN/m2: some
# 340 kg steel per m3 of concrete, so the listing asks for a higher section.
fresh_folder
set_line kv_dlt.inp 21 8
set_line kv_dlt.inp 33 0.35
set_line kv_dlt.inp 53 0.35
set_line kv_dlt.inp 73 0.35
run beam && expect_mark beam "Bauteilhoehe vergroessern !"

# Beam of the sample with a free start: span 1 is a cantilever, whose
# deflection the estimate of the governing span does not cover.
fresh_folder
set_line kv_dlt.inp 9 0
run beam && expect_mark beam "Kragarm Feld 1: Durchbiegung gesondert nachweisen"

# Bearing of the sample with a rotation of 2 degrees (class 0.035 rad):
# most types take less and their proposals say the class was reduced.
fresh_folder
set_line kv_lager.inp 21 2
run bearing && expect_mark bearing "Eingabedaten reduziert"

# Roof at 8 m spacing under a finish of 5 and a snow load of 3 kN/m2: no
# sheet of the table carries it, and the listing proposes the maker's sheet.
fresh_folder
set_line kv_trape.inp 11 5
set_line kv_trape.inp 13 3
run trapezoid_roof && expect_mark trapezoid_roof "lt.Hersteller"

# Staircase under a live load of 60 kN/m2: no Q mesh of the table is large
# enough for the bottom face, and the proposal names the placeholder mesh
# (the bar set after it is still found in the table, so no "+ 999").
fresh_folder
set_line kv_trepp.inp 43 60
run staircase && expect_mark staircase "Matte Q 9999 A"

# The README's grep of corrected values finds the building sample's three
# marks (two slab depths raised, "(korrigierte Eingabe)", and a footing
# height, "--> Korrigierter Eingabewert!"), and not its heading "...
# kontrolliert und ggf. korrigiert".
corrected=$(sed -n "s/^    grep -inE '\(.*\)' ergebnis\.003\$/\1/p" "$source_dir/README.md")
if [ -z "$corrected" ]; then
  echo "README.md holds no line \"    grep -inE '...' ergebnis.003\""
  failures=$((failures + 1))
else
  fresh_folder
  if run building; then
    found=$(grep -ainE "$corrected" "$work/folder/ergebnis.003" | cut -d: -f1 | tr '\n' ' ')
    if [ "$found" != "121 616 1021 " ]; then
      echo "the correction grep finds lines $found of the building's sample listing, not 121 616 1021"
      failures=$((failures + 1))
    fi
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the README's pattern finds every mark and no line of a sound listing"
