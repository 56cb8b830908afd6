#!/usr/bin/env bash
# Builds everything and runs every test: the native core under sanitizers (with the fuzz runs),
# then the Windows build under Wine on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Two runs in one checkout would share the build folders and the tests' prefix, and one's end would
# stop the other's wineserver: a second run waits for the first. The lock is held by flock itself,
# so that nothing this run starts (a wineserver, Xvfb) keeps it after the run.
if [ "${QUILLORY_TESTS_LOCKED:-}" != "$root" ]; then
  mkdir -p build
  flock -n build/tests.lock true || echo "test: another test run in this checkout is going on; waiting for it to end"
  QUILLORY_TESTS_LOCKED="$root" exec flock -o build/tests.lock bash "$root/scripts/test.sh" "$@"
fi
# The tests have a Wine prefix and a wineserver of their own, so that a program opened by the
# start command runs on beside them and nothing of it is ended.
export QUILLORY_WINEPREFIX="$root/build/wine-prefix-tests"
bash scripts/setup.sh
jobs=$(nproc)

echo "== native core (clang, AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B build/native -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs"

echo "== Windows build (mingw-w64), tests under Wine"
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows -j "$jobs"
. scripts/wine-env.sh
. scripts/display.sh
quillory_start_display
quillory_wine_windows_managed N
# One at a time: the GUI tests share the desktop, its focus and its system-wide hotkeys.
ctest --test-dir build/windows --output-on-failure
