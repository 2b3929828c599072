#!/usr/bin/env bash
# Shows the game on a private Xvfb at each desktop scale (Xft.dpi 96 to 288:
# 100 % to 300 %), deals "Łatwa", saves a screenshot of the window per factor
# and measures the board's grid on it: the widths of the cell interiors and of
# the lines between them, across row 1 and down column 1. An even board shows
# one interior width and one width per kind of line. Then it presses the last
# device pixel, right and down, of an empty cell with xdotool and checks on a
# second screenshot that the cursor's ring stands in that cell.
# Usage: scripts/screens.sh <the lomiza program> <output dir>
set -euo pipefail
game=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
cd "$(dirname "$0")/.."
for dpi in ${DPIS:-96 120 144 168 192 240 288}; do
  rm -f "$out/display"
  Xvfb -displayfd 3 -screen 0 2400x1700x24 -nolisten tcp -noreset -br 3>"$out/display" \
    2>/dev/null &
  xvfb=$!
  for _ in $(seq 200); do [[ -s $out/display ]] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$out/display")"
  echo "Xft.dpi: $dpi" | xrdb -merge
  QT_QPA_PLATFORM=xcb "$game" &
  pid=$!
  id=""
  for _ in $(seq 100); do
    id=$(xdotool search --sync --onlyvisible --name "Lomiza v" 2>/dev/null | head -1) && break
    sleep 0.1
  done
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$id")"
  # The window is 700 logical pixels wide; its width on the screen gives the factor.
  factor=$(python3 -c "print($WIDTH / 700)")
  at() { python3 -c "print(int($1 * $factor))"; }
  # "Łatwa": menu panel (38, 88) + label (55, 58) + a few pixels in.
  xdotool mousemove $((X + $(at 108))) $((Y + $(at 152))) click 1
  sleep 7
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/window-$dpi.png"
  if cell=$(python3 scripts/grid_widths.py --empty "$out/window-$dpi.png" "$factor"); then
    read -r left top right bottom <<<"$(python3 scripts/grid_widths.py --cell \
      "$out/window-$dpi.png" "$factor" $cell)"
    xdotool mousemove $((X + right)) $((Y + bottom)) click 1
    sleep 1
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/pressed-$dpi.png"
    echo -n "dpi $dpi: press at the last device pixel ($right, $bottom) of cell ($cell): "
    python3 scripts/grid_widths.py --cursor "$out/pressed-$dpi.png" "$factor" $cell || true
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  python3 scripts/grid_widths.py "$out/window-$dpi.png" "$factor" "$dpi"
done
