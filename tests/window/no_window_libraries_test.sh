#!/bin/bash
# A headless run maps no window library: the programs link none (ldd), the
# demo started without DISPLAY has none mapped while it runs, and where the
# display or the window module cannot be had the demo runs headless to its end.
# Usage: no_window_libraries_test.sh PROGRAM_FOLDER WINDOW_DEMO WORK_FOLDER
set -u
folder=$1
demo=$2
work=$3
window_libraries='lib(GL|GLX|OpenGL|GLEW|glut|X11|xcb|Xext|Xi)\.so|kv_console_window\.so'
failed=0

# 1. No program of the program folder links a window library.
checked=0
for program in "$folder"/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  case "$program" in *.so) continue ;; esac
  head -c 4 "$program" | grep -q "ELF" || continue
  checked=$((checked + 1))
  if found=$(ldd "$program" | grep -E "$window_libraries"); then
    echo "FAIL: $(basename "$program") links window libraries:"; echo "$found"; failed=1
  fi
done
[ "$checked" -gt 0 ] || { echo "FAIL: no programs in $folder"; exit 1; }
echo "$checked programs link no window library"

# 2. Started without DISPLAY, the demo maps none while it waits for a key.
# Its input is a FIFO held open here, so that it waits until we close it.
errors="$work/no_window_libraries.err"
keys="$work/no_window_libraries.keys"
rm -f "$errors" "$keys"
mkfifo "$keys"
exec 3<>"$keys"
env -u DISPLAY "$demo" <"$keys" >/dev/null 2>"$errors" 3>&- &
pid=$!
for _ in $(seq 1 100); do
  grep -q drawn "$errors" 2>/dev/null && break
  sleep 0.1
done
if ! grep -q drawn "$errors" 2>/dev/null; then
  echo "FAIL: the demo did not come to its key wait"; failed=1
elif found=$(grep -E "$window_libraries" "/proc/$pid/maps"); then
  echo "FAIL: a headless run maps window libraries:"; echo "$found" | awk '{print $6}' | sort -u
  failed=1
else
  echo "the headless demo maps no window library"
fi
exec 3>&-  # end of input: the demo's key wait ends
status=0
timeout 30 tail --pid="$pid" -f /dev/null || { kill "$pid" 2>/dev/null; status=1; }
wait "$pid" || status=1
[ "$status" -eq 0 ] || { echo "FAIL: the demo did not end after its input"; failed=1; }
rm -f "$keys"

# 3. A display that cannot be reached, or no module beside the program:
# headless as without a display.
lonely="$work/demo_without_module"
rm -rf "$lonely" && mkdir -p "$lonely" && cp "$demo" "$lonely/"
for program in "$demo" "$lonely/$(basename "$demo")"; do
  output=$(DISPLAY=:987 KV_HEADLESS= timeout 30 "$program" </dev/null 2>/dev/null)
  status=$?
  if [ "$status" -ne 0 ] || ! grep -q "Grüße aus dem Fenster" <<<"$output"; then
    echo "FAIL: $program with an unreachable display: status $status, output:"; echo "$output"
    failed=1
  fi
done
rm -rf "$lonely"
[ "$failed" -eq 0 ] && echo "without display or module the demo runs headless to its end"
exit "$failed"
