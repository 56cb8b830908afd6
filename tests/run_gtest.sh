#!/usr/bin/env bash
# Usage: run_gtest.sh NAME COMMAND...
# Runs a GoogleTest program and passes only if it exits 0, prints its closing "[  PASSED  ]" line
# and no "[  FAILED  ]" line. The exit code alone is not enough: under Wine a program whose
# wineserver is ended from outside stops part-way and wine still exits 0.
set -u
name=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The output stays on stdout for ctest to show.
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "$name: the test program ended with exit code $status"
  exit 1
fi
# Wine's programs end their lines with CR LF.
if ! grep -Eq $'^\\[  PASSED  \\] [0-9]+ tests?\\.\r?$' "$log"; then
  echo "$name: the test program stopped before its end: no closing [  PASSED  ] line"
  exit 1
fi
if grep -q '^\[  FAILED  \]' "$log"; then
  echo "$name: a test failed"
  exit 1
fi
