# Sourced: starts a virtual X display for Wine and a persistent wineserver; at exit it stops what
# it started, and only that. Callers must have sourced wine-env.sh.
_quillory_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

_quillory_stop_display() {
  if [ -n "${QUILLORY_OWN_WINESERVER:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "${QUILLORY_XVFB_PID:-}" ]; then kill "$QUILLORY_XVFB_PID" 2>/dev/null || true; fi
}

# With no window manager on the virtual display, Wine would wait 2 s for one each time a shown
# window goes away; unmanaged windows need none. A desktop's window manager frames managed ones.
quillory_wine_windows_managed() {
  "$_quillory_scripts/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f \
    </dev/null >/dev/null 2>&1 || true
}

quillory_start_display() {
  # Xvfb takes the first free display number itself and writes it once it accepts connections.
  local number_file xvfb_log
  number_file=$(mktemp)
  xvfb_log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>"$xvfb_log" &
  QUILLORY_XVFB_PID=$!
  trap _quillory_stop_display EXIT
  local i
  for i in $(seq 1 200); do
    [ -s "$number_file" ] || ! kill -0 "$QUILLORY_XVFB_PID" 2>/dev/null && break
    sleep 0.05
  done
  local number
  number=$(tr -dc 0-9 <"$number_file")
  rm -f "$number_file"
  if [ -z "$number" ]; then
    echo "display: could not start a virtual X display; Xvfb said:" >&2
    tail -n 20 "$xvfb_log" >&2
    rm -f "$xvfb_log"
    exit 1
  fi
  rm -f "$xvfb_log"
  export DISPLAY=":$number"
  # One wineserver for the whole run keeps every later Wine start under a second. One that runs
  # already on this prefix (exit status 2) serves programs that this run did not start: it is
  # used as it is and left running.
  local status=0
  wineserver -p || status=$?
  case $status in
    0) QUILLORY_OWN_WINESERVER=1 ;;
    2) ;;
    *)
      echo "display: could not start a wineserver for $WINEPREFIX" >&2
      exit 1
      ;;
  esac
  # Start Wine's background services here, detached from any pipe: started under ctest they
  # would inherit its output pipe and keep it open after the test has ended.
  "$_quillory_scripts/wine-run.sh" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
