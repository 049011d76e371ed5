#!/bin/bash
# Runs the demo with no display and no input: it must end by itself with
# status 0 and show its text on standard output as UTF-8.
set -u
program=$1
output=$(env -u DISPLAY timeout 30 "$program" </dev/null 2>/dev/null)
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: exit status $status (124 means it blocked)"
  exit 1
fi
if ! grep -q "Grüße aus dem Fenster" <<<"$output"; then
  echo "FAIL: the text is missing from standard output:"
  echo "$output"
  exit 1
fi
echo "headless run ended with status 0 and printed the text"
