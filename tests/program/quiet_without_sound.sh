#!/usr/bin/env bash
# The game started on a machine without sound (no sound server to reach)
# writes none of Qt Multimedia's lines about it on standard error: the game
# is silent there by design, and a player starting it from a terminal sees
# nothing of it.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
status=0
XDG_STATE_HOME=$tmp XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=offscreen \
  PULSE_SERVER=unix:$tmp/no-sound-server timeout 3 "$game" 2>"$tmp/err" || status=$?
if [[ $status -ne 124 ]]; then
  cat "$tmp/err" >&2
  echo "the game ended by itself (status $status)" >&2
  exit 1
fi
if grep -E 'PulseAudio|audio device' "$tmp/err"; then
  echo "Qt Multimedia's lines about missing sound reached standard error" >&2
  exit 1
fi
