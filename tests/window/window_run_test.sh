#!/bin/bash
# Opens the demo's window on a private Xvfb display, reads the drawn lines
# back from a screenshot, presses a key and checks that the program ends.
# Exit status 77 (skipped) when a tool is missing.
set -u
program=$1
work=${2:-/tmp}
send_close=${3:-}
program_folder=${4:-}
for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the given file
# descriptor, so that test runs side by side never share a server.
display_file="$work/window_display.txt"
rm -f "$display_file"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 100); do
  display=$(head -n 1 "$display_file" 2>/dev/null)
  [ -n "$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
export DISPLAY=":$display"
ready=""
for _ in $(seq 1 100); do
  if xdotool getdisplaygeometry >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
[ -n "$ready" ] || { echo "SKIP: Xvfb did not start"; exit 77; }

errors="$work/window_demo.err"
"$program" </dev/null >/dev/null 2>"$errors" &
program_pid=$!

# The window appears and the program reports that it has drawn.
await_window() {
  window=""
  for _ in $(seq 1 200); do
    window=$(xdotool search --name '^Untitled$' 2>/dev/null | head -n 1)
    if [ -n "$window" ] && grep -q drawn "$errors"; then return 0; fi
    if ! kill -0 "$program_pid" 2>/dev/null; then
      echo "FAIL: the program ended before its window showed"; cat "$errors"; exit 1
    fi
    sleep 0.1
  done
  echo "FAIL: no window titled Untitled"
  exit 1
}
# Waits up to 10 s for the program to end; sets its exit status.
await_end() {
  for _ in $(seq 1 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: the program did not end $1"; exit 1
  fi
  wait "$program_pid"
  status=$?
  program_pid=""
}
await_window
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WINDOW at $X,$Y size ${WIDTH}x$HEIGHT"
if [ "$WIDTH" -ne 640 ] || [ "$HEIGHT" -ne 480 ]; then
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
fi
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || { echo "FAIL: window is ${WIDTH}x$HEIGHT, not 640x480"; exit 1; }

# Pixel (x, y) of the page as "R G B" from a raw screenshot of the root window.
shot="$work/window_shot.rgb"
pixel() {
  local offset=$(( (($2 + Y) * 1024 + $1 + X) * 3 ))
  od -An -tu1 -j "$offset" -N3 "$shot" | tr -s ' ' | sed 's/^ //'
}
check_page() {
  import -window root -depth 8 "rgb:$shot" 2>/dev/null || return 1
  local failures=0
  # The horizontal line (100..300, 100), the vertical line (400, 50..250):
  # black in the model, so black on the screen.
  for x in 100 150 200 299 300; do [ "$(pixel "$x" 100)" = "0 0 0" ] || failures=$((failures + 1)); done
  for y in 50 120 250; do [ "$(pixel 400 "$y")" = "0 0 0" ] || failures=$((failures + 1)); done
  # Background beside them: white.
  for point in "99 100" "301 100" "150 101" "400 49" "400 251" "10 10"; do
    # shellcheck disable=SC2086
    [ "$(pixel $point)" = "255 255 255" ] || failures=$((failures + 1))
  done
  [ "$failures" -eq 0 ]
}
shown=""
for _ in $(seq 1 50); do
  if check_page; then shown=1; break; fi
  sleep 0.1
done
import -window root -crop 640x480+"$X"+"$Y" "$work/window_shot.png" 2>/dev/null
[ -n "$shown" ] || { echo "FAIL: the window does not show the drawn lines (see $work/window_shot.png)"; exit 1; }
echo "the window shows the lines"

# A key ends the program's wait; the program then ends with status 0.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --clearmodifiers Return
await_end "after the key"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$errors"; exit 1; }
echo "the key ended the program with status 0"

# Closing the window (as the window manager asks on the close button) ends
# the program while it waits for a key, with the status of an early end.
if [ -n "$send_close" ]; then
  "$program" </dev/null >/dev/null 2>"$errors" &
  program_pid=$!
  await_window
  "$send_close" "$window"
  await_end "after its window was closed"
  [ "$status" -eq 2 ] || { echo "FAIL: exit status $status after closing"; cat "$errors"; exit 1; }
  echo "closing the window ended the program with status 2"
fi

# Closing the window of a program held at its key pause with its listing
# half written ends it with status 2 and takes every file it wrote: a cut
# listing never stays under its name.
if [ -n "$send_close" ] && [ -n "$program_folder" ]; then
  run_folder=$(mktemp -d "$work/window_run_XXXXXX")
  cp -r "$program_folder"/. "$run_folder"/
  rm -f "$run_folder"/ergebnis.* "$run_folder"/kv_trepp.aus
  "$run_folder/staircase" </dev/null >/dev/null 2>"$errors" &
  program_pid=$!
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --name '^Untitled$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && [ -f "$run_folder/ergebnis.003" ] && break
    kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the staircase ended early"; cat "$errors"; exit 1; }
    sleep 0.1
  done
  [ -n "$window" ] && [ -f "$run_folder/ergebnis.003" ] || { echo "FAIL: no window with a listing begun"; exit 1; }
  sleep 1  # at its key pause
  "$send_close" "$window"
  await_end "after the staircase's window was closed"
  [ "$status" -eq 2 ] || { echo "FAIL: exit status $status after closing the staircase"; cat "$errors"; exit 1; }
  left=$(cd "$run_folder" && ls ergebnis.* kv_trepp.aus 2>/dev/null)
  [ -z "$left" ] || { echo "FAIL: closing the window left $left"; exit 1; }
  rm -rf "$run_folder"
  echo "closing the staircase's window ended it with status 2 and no result left"
fi
