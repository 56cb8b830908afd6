#!/usr/bin/env bash
# Times a large item in the real program under Wine: an item with 10,000 lore lines (about 1 MB)
# put into the paste dialog and read, then its lore editor opened (bench/large_text_driver.cpp).
# Runs alternate between the set-up's font replacements and none (Wine's own choice of faces);
# the medians of each are printed, and how many times slower the runs without them are.
# It has a Wine prefix of its own, made by setup.sh like the others.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export QUILLORY_WINEPREFIX="$root/build/wine-prefix-bench"
bash scripts/setup.sh
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows -j "$(nproc)" --target Quillory large_text_driver >/dev/null
. scripts/wine-env.sh
. scripts/display.sh
. scripts/wine-fonts.sh
quillory_start_display
quillory_wine_windows_managed N
# However the run ends, the prefix keeps the set-up's fonts.
trap 'quillory_replace_fonts || true; _quillory_stop_display' EXIT

median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A read_ms editor_ms
for run in 1 2 3; do
  for fonts in none set-up; do
    if [ "$fonts" = none ]; then quillory_unreplace_fonts; else quillory_replace_fonts; fi
    line=$(scripts/wine-run.sh build/windows/bench/large_text_driver.exe 'build\windows\src\app\Quillory.exe' | tr -d '\r')
    echo "run $run, font replacements $fonts: $line"
    read_ms[$fonts]+=" $(sed -n 's/^paste+read \([0-9]*\) ms.*/\1/p' <<<"$line")"
    editor_ms[$fonts]+=" $(sed -n 's/.*lore editor \([0-9]*\) ms.*/\1/p' <<<"$line")"
  done
done
for fonts in none set-up; do
  echo "median, font replacements $fonts: paste+read $(median <<<"${read_ms[$fonts]}") ms," \
    "lore editor $(median <<<"${editor_ms[$fonts]}") ms"
done
ratio() { awk -v a="$(median <<<"$1")" -v b="$(median <<<"$2")" 'BEGIN { printf "%.1f", a / b }'; }
echo "without the replacements: paste+read $(ratio "${read_ms[none]}" "${read_ms[set-up]}") times," \
  "lore editor $(ratio "${editor_ms[none]}" "${editor_ms[set-up]}") times as long"
