#!/usr/bin/env bash
# Times Quillory's start under Wine against a bare Win32 window, in alternating runs, on a
# virtual display and a Wine prefix of its own. Usage: bash bench/startup.sh [RUNS] (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=${1:-20}
# Its own prefix and wineserver: neither the tests' nor an open program's.
export QUILLORY_WINEPREFIX="$root/build/wine-startup-bench"
bash scripts/setup.sh
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows -j "$(nproc)" --target Quillory startup_driver bare_window
. scripts/wine-env.sh
. scripts/display.sh
quillory_start_display
quillory_wine_windows_managed N
to_windows() { winepath -w "$1" 2>/dev/null; }
scripts/wine-run.sh "$(to_windows build/windows/bench/startup_driver.exe)" "$runs" \
  "$(to_windows build/windows/src/app/Quillory.exe)" Quillory \
  "$(to_windows build/windows/bench/bare_window.exe)" "Bare window"
