#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine and prepares the Wine prefix
# that wine-env.sh names. Quick when everything is already there: it installs only what is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fail() {
  echo "setup: $*" >&2
  exit 1
}

packages=(
  cmake make clang libclang-rt-dev g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
  mingw-w64 g++-mingw-w64-x86-64-posix
  wine wine64 xvfb x11-utils xdotool imagemagick locales fonts-wqy-microhei fonts-arphic-ukai python3-minimal
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Chinese captions render under Wine only in a Chinese locale.
locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' && need_locale=false || need_locale=true

if { [ ${#missing[@]} -gt 0 ] || $need_locale; } && [ "$(id -u)" -ne 0 ]; then
  [ ${#missing[@]} -gt 0 ] && echo "setup: missing Debian packages: ${missing[*]}" >&2
  $need_locale && echo "setup: missing locale: zh_CN.UTF-8" >&2
  fail "installing them needs root: run the command again as root (for example with sudo)"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  apt-get update -qq || fail "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null ||
    fail "could not install ${missing[*]}"
fi
if $need_locale; then
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null || fail "could not generate the locale zh_CN.UTF-8"
fi

# shellcheck source=wine-env.sh
. "$root/scripts/wine-env.sh"
# shellcheck source=wine-fonts.sh
. "$root/scripts/wine-fonts.sh"
# A wineserver that runs already on the prefix serves an open program and is left alone; one
# that the Wine starts below bring up is waited for, so that the caller can start its own.
wineserver -k0 2>/dev/null && server_was_running=true || server_was_running=false
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "setup: creating the Wine prefix in $WINEPREFIX (about 20 s, once)"
  mkdir -p "$WINEPREFIX" || fail "could not make the folder $WINEPREFIX"
  boot_log=$("$root/scripts/wine-run.sh" wineboot.exe -i </dev/null 2>&1) && wineserver -w && booted=true ||
    booted=false
  if ! $booted || [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -f "$WINEPREFIX/user.reg" ]; then
    fail "could not make the Wine prefix in $WINEPREFIX; Wine said:"$'\n'"$boot_log"
  fi
fi
if ! quillory_fonts_replaced; then
  quillory_replace_fonts || fail "could not set the font replacements in $WINEPREFIX"
  $server_was_running || wineserver -w
fi
