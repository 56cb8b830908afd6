# Sourced: starts a virtual X display for Wine and a persistent wineserver; stops both at exit.
# Callers must have sourced wine-env.sh.
_quillory_stop_display() {
  wineserver -k 2>/dev/null || true
  [ -n "${QUILLORY_XVFB_PID:-}" ] && kill "$QUILLORY_XVFB_PID" 2>/dev/null || true
}
quillory_wine_windows_managed() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f </dev/null >/dev/null 2>&1 || true
}
quillory_start_display() {
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  QUILLORY_XVFB_PID=$!
  export DISPLAY=":$n"
  trap _quillory_stop_display EXIT
  local i
  for i in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  # One wineserver for the whole run keeps every later Wine start under a second.
  wineserver -p
  # Start Wine's background services here, detached from any pipe: started under ctest they
  # would inherit its output pipe and keep it open after the test has ended.
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
  # With no window manager on the virtual display, Wine would wait 2 s for one each time a
  # shown window goes away; unmanaged windows need none.
  quillory_wine_windows_managed N
}
