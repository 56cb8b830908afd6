#!/usr/bin/env bash
# Builds everything and runs every test: the native core under sanitizers (with the fuzz runs),
# then the Windows build under Wine on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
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
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows -j "$jobs"
. scripts/wine-env.sh
. scripts/display.sh
quillory_start_display
quillory_wine_windows_managed N
# One at a time: the GUI tests share the desktop, its focus and its system-wide hotkeys.
ctest --test-dir build/windows --output-on-failure
