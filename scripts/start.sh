#!/usr/bin/env bash
# Builds Quillory.exe and starts it under Wine: on the user's display when there is one,
# otherwise on a virtual display, where it takes a screenshot and says where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows -j "$(nproc)" --target Quillory
exe="$root/build/windows/src/app/Quillory.exe"
. scripts/wine-env.sh
. scripts/display.sh
if [ -n "${DISPLAY:-}" ]; then
  # The desktop's window manager frames the program's windows.
  quillory_wine_windows_managed Y
  exec scripts/wine-run.sh "$exe"
fi
quillory_start_display
# Unmanaged windows get their frames from Wine, as on the user's desktop; a program that is open
# on the prefix already keeps its setting.
if [ -n "${QUILLORY_OWN_WINESERVER:-}" ]; then quillory_wine_windows_managed N; fi
scripts/wine-run.sh "$exe" </dev/null >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true; _quillory_stop_display' EXIT
if ! timeout 60 xdotool search --sync --onlyvisible --name '^Quillory$' >/dev/null 2>&1; then
  echo "No display: Quillory ran on a virtual one but showed no window within 60 s" >&2
  exit 1
fi
# The window is up; the screenshot is taken once two in a row agree, when it has painted.
previous=""
for _ in $(seq 1 50); do
  current=$(import -window root rgb:- | md5sum)
  [ "$current" = "$previous" ] && break
  previous=$current
  sleep 0.1
done
shot="$root/build/screenshot.png"
import -window root "$shot"
echo "No display: Quillory ran on a virtual one; screenshot saved to $shot"
