#!/usr/bin/env bash
# Builds Quillory.exe and starts it under Wine: on the user's display when there is one,
# otherwise on a virtual display, where it takes a screenshot and says where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows -j "$(nproc)" --target Quillory
exe="$root/build/windows/src/app/Quillory.exe"
. scripts/wine-env.sh
if [ -n "${DISPLAY:-}" ]; then
  # The user's window manager frames the windows (the virtual display of the tests has none).
  . scripts/display.sh
  quillory_wine_windows_managed Y
  exec wine "$exe"
fi
. scripts/display.sh
quillory_start_display
wine "$exe" &
sleep 6
shot="$root/build/screenshot.png"
import -window root "$shot"
echo "No display: Quillory ran on a virtual one; screenshot saved to $shot"
