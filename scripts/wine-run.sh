#!/usr/bin/env bash
# Runs one Windows program under the project's Wine prefix; every Wine start of the scripts and
# of ctest goes through here. Chinese captions render only in a Chinese locale. It is given to
# Wine alone, never set in a shell: a shell that started before setup.sh generated the locale
# cannot load it and would warn.
. "$(dirname "$0")/wine-env.sh"
exec env LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 wine "$@"
