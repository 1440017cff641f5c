# Helpers for walking the program's roads as a person would: a virtual display with a window
# manager, the program started in a home folder of its own, the mouse and keyboard through
# xdotool, and a screenshot after each step.  Sourced by the tools/walk/*.sh roads.
#   WALK_BUILD  the build folder whose bin/melodrix runs (default build-release)
#   WALK_OUT    where the screenshots and the program's output go
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WALK_BUILD=${WALK_BUILD:-$ROOT/build-release}
WALK_OUT=${WALK_OUT:-$ROOT/walk-shots}
mkdir -p "$WALK_OUT"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
WALK_HOME=$(mktemp -d "${TMPDIR:-/tmp}/melodrix-walk.XXXXXX")
export HOME=$WALK_HOME XDG_CONFIG_HOME=$WALK_HOME/.config XDG_DATA_HOME=$WALK_HOME/.local/share \
  XDG_CACHE_HOME=$WALK_HOME/.cache XDG_RUNTIME_DIR=$WALK_HOME/.run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
PIDS=()
walk_cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WALK_HOME"
}
trap walk_cleanup EXIT

walk_display() {  # starts Xvfb and openbox on WALK_DISPLAY (a number), else on a free display
  local n=${WALK_DISPLAY:-90}
  if [ -n "${WALK_DISPLAY:-}" ]; then
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then echo "display :$n is taken" >&2; return 1; fi
  fi
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  PIDS+=($!)
  sleep 1
}

walk_start() {  # starts the program; WIN is its main window
  "$WALK_BUILD/bin/melodrix" >"$WALK_OUT/program.log" 2>&1 &
  APP=$!
  PIDS+=($APP)
  WIN=""
  for _ in $(seq 100); do
    WIN=$(xdotool search --onlyvisible --pid "$APP" --class melodrix 2>/dev/null | head -1 || true)
    [ -n "$WIN" ] && break
    sleep 0.2
  done
  [ -n "$WIN" ] || { echo "the window did not show" >&2; return 1; }
  xdotool windowactivate --sync "$WIN" 2>/dev/null || true
  sleep 1.5
}

walk_top() {  # the newest visible window of the program (a dialog, a panel, else the main window)
  xdotool search --onlyvisible --pid "$APP" 2>/dev/null | tail -1
}

shot() {  # shot NAME: the whole screen
  sleep "${SHOT_DELAY:-0.8}"
  import -window root "$WALK_OUT/$1.png"
  echo "shot $WALK_OUT/$1.png"
}

# WALK_RTL=1 (a right-to-left language): X is given as in the left-to-right window and mirrored.
mirror_x() {  # mirror_x X WINDOW
  if [ -z "${WALK_RTL:-}" ]; then echo "$1"; return; fi
  local WIDTH
  eval "$(xdotool getwindowgeometry --shell "$2" | grep '^WIDTH=')"
  echo $((WIDTH - $1))
}

click() {  # click X Y, relative to window $3 (default the main window)
  local w=${3:-$WIN}
  xdotool mousemove --window "$w" "$(mirror_x "$1" "$w")" "$2" click 1
  sleep 0.5
}

dblclick() { xdotool mousemove --window "${3:-$WIN}" "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.5; }
rclick() { xdotool mousemove --window "${3:-$WIN}" "$1" "$2" click 3; sleep 0.5; }
typein() { xdotool type --delay 15 "$1"; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.4; }

wait_for_log() {  # wait_for_log PATTERN SECONDS: the program's output shows PATTERN
  for _ in $(seq $((${2:-30} * 5))); do grep -q -- "$1" "$WALK_OUT/program.log" && return 0; sleep 0.2; done
  return 1
}
