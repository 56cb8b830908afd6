# Sourced: the Windows faces that Quillory's windows ask for, each with the free face that stands
# in for it under Wine. They go to HKCU\Software\Wine\Fonts\Replacements: Wine rewrites
# FontSubstitutes whenever the locale changes, so an entry there would not hold.
#   楷体 (the big buttons): AR PL UKai CN, from fonts-arphic-ukai.
#   SimSun (what the dialog font, MS Shell Dlg, stands for under zh_CN): WenQuanYi Micro Hei, from
#   fonts-wqy-microhei. Without it Wine takes whichever CJK face it finds: WenQuanYi Zen Hei draws
#   12-pixel Chinese with strokes missing, and Noto Sans CJK, whose CFF outlines Wine measures
#   slowly, makes the rich-edit boxes several times slower (bench/large_text.sh).
# Callers must have sourced wine-env.sh.
quillory_font_replacements=('楷体=AR PL UKai CN' 'SimSun=WenQuanYi Micro Hei')
_quillory_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
_quillory_fonts_done="$WINEPREFIX/quillory-fonts"

quillory_fonts_replaced() {
  [ "$(cat "$_quillory_fonts_done" 2>/dev/null)" = "$(printf '%s\n' "${quillory_font_replacements[@]}")" ]
}

quillory_replace_fonts() {
  local pair
  for pair in "${quillory_font_replacements[@]}"; do
    "$_quillory_scripts/wine-run.sh" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
      /v "${pair%%=*}" /d "${pair#*=}" /f </dev/null >/dev/null 2>&1 || return 1
  done
  printf '%s\n' "${quillory_font_replacements[@]}" >"$_quillory_fonts_done"
}

# Wine's own choice, for comparison.
quillory_unreplace_fonts() {
  rm -f "$_quillory_fonts_done"
  "$_quillory_scripts/wine-run.sh" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /f \
    </dev/null >/dev/null 2>&1 || true
}
