#!/usr/bin/env bash
# Runs a program on the desktop a screen reader sees: a private D-Bus session
# with the accessibility bus up, and a private X server in DISPLAY. Neither a
# session bus nor a display is assumed, so it runs the same on a clean
# machine as root. Qt turns its AT-SPI bridge on only when the bus is there
# and a screen reader asks for it (or QT_LINUX_ACCESSIBILITY_ALWAYS_ON is
# set); with --qt-bridge, the program's own Qt windows go on that X server
# with the bridge on.
#
#   a11y_session.sh [--qt-bridge] PROGRAM [ARG...]
set -euo pipefail

if [[ -z "${LOMIZA_A11Y_SESSION:-}" ]]; then
  export LOMIZA_A11Y_SESSION=1
  # The accessibility bus puts its socket in the runtime folder, else in
  # ~/.cache/at-spi: one folder for every session, so sessions side by side
  # (ctest's jobs) would take each other's bus away. Each gets its own.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  # dbus-daemon's complaint that it may not raise its file limit is noise.
  dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
  exit
fi

children=()
trap 'kill "${children[@]}" 2>/dev/null || true' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
children+=($!)

number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
children+=($!)

for _ in $(seq 300); do
  if [[ -s "$number" ]] &&
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
    break
  fi
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$number")"
rm -f "$number"
[[ "$DISPLAY" != ":" ]] || { echo "a11y_session: no X server" >&2; exit 1; }

if [[ "${1:-}" == --qt-bridge ]]; then
  shift
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Under the sanitizers, xkbcommon's bounded strndup of an unterminated
  # keymap name, which the X platform reaches, is not the program's.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
fi
"$@"
