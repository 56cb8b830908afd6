# Sourced: the environment every Wine start of this project uses. Wine itself is started through
# wine-run.sh, which adds the Chinese locale.
_quillory_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${QUILLORY_WINEPREFIX:-$_quillory_root/build/wine-prefix}"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset _quillory_root
