#!/usr/bin/env bash
# Plays the game under a headless wlroots compositor (sway) through Qt's
# Wayland plugin and checks what a player there sees: the window starts, its
# rounded corners show the desktop behind them, a click on "Łatwa" deals, a
# typed digit stands, and a drag by the title strip moves the window (the
# compositor moves it: a Wayland client cannot place itself). Screenshots of
# each step (grim) are left in the output folder, to be looked at.
#
# Usage: scripts/wayland-check.sh <lomiza_probe> <output dir> [scale]
#   lomiza_probe  build/test/tests/desktop/lomiza_probe: the game plus a report
#                 of the state of play on its standard streams
#   scale         the compositor's output scale, 1 (default) or 2
# Prints one line per check and exits non-zero if any fails. Needs sway,
# grim, wtype and qt6-wayland (scripts/install-deps.sh test). sway refuses to
# run as root, so as root it runs as nobody.
set -uo pipefail
probe=$(realpath "$1")
out=$(realpath -m "$2")
scale=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() {  # check NAME CONDITION-STATUS [DETAIL]
  if [[ $2 == 0 ]]; then echo "ok    $1"; else
    echo "FAIL  $1 ${3:-}"
    failures=$((failures + 1))
  fi
}

# The compositor: one headless output, no borders, its own runtime folder.
width=1400 height=1000
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/sway.cfg" <<EOF
output HEADLESS-1 resolution $((width * scale))x$((height * scale)) scale $scale
default_border none
default_floating_border none
EOF
chmod 755 "$work"
chmod 644 "$work/sway.cfg"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody:nogroup "$XDG_RUNTIME_DIR"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.cfg" >"$out/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  socket=$(find "$XDG_RUNTIME_DIR" -name 'wayland-*' -type s 2>/dev/null | head -1)
  ipc=$(find "$XDG_RUNTIME_DIR" -name 'sway-ipc.*' -type s 2>/dev/null | head -1)
  [[ -n $socket && -n $ipc ]] && break
  sleep 0.1
done
[[ -n ${socket:-} && -n ${ipc:-} ]] || {
  echo "sway did not start; see $out/sway.log" >&2
  exit 1
}
export WAYLAND_DISPLAY=$(basename "$socket") SWAYSOCK=$ipc

# The keyboard: wtype makes one of its own for each run, and the seat offers
# a keyboard only while one exists; one that idles through the whole check
# keeps the game's keyboard bound from its start on. wtype stamps every key with
# time 0, so a run's first key reaches the game as a repeat of the last run's
# first key (one key code, one time): each run begins with Shift, which does
# nothing.
wtype -s 3600000 &
pids+=($!)

# The mouse: a virtual pointer, as the output has no input devices. It and
# the keyboard are there before the game, which binds them as it starts.
mkfifo "$work/pointer.in" "$work/pointer.out"
python3 "$here/wayland_pointer.py" <"$work/pointer.in" >"$work/pointer.out" &
pids+=($!)
exec 5>"$work/pointer.in" 6<"$work/pointer.out"
pointer() {  # pointer move X Y | pointer press | pointer release
  if [[ $1 == move ]]; then echo "$* $width $height" >&5; else echo "$1" >&5; fi
  local reply
  read -r -t 10 reply <&6 && [[ $reply == ok ]]
}
read -r -t 10 ready <&6 && [[ $ready == ready ]] || {
  echo "no virtual pointer" >&2
  exit 1
}

# The game, with its report on two pipes.
mkfifo "$work/game.in" "$work/game.out"
QT_QPA_PLATFORM=wayland "$probe" <"$work/game.in" >"$work/game.out" 2>"$out/game.log" &
pids+=($!)
exec 7>"$work/game.in" 8<"$work/game.out"
state=""
ask() {
  echo state >&7
  read -r -t 30 state <&8
}
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$state"; }
# Asks until the report matches the pattern; false after 30 s.
poll() {
  for _ in $(seq 600); do
    ask && [[ $state =~ $1 ]] && return 0
    sleep 0.05
  done
  return 1
}
# The window's rectangle in the layout: x y w h.
window() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("name") == "Lomiza v" and n.get("pid"):
        r = n["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
shot() { grim "$out/$1.png"; }
pixel() {  # pixel FILE X Y, in layout pixels
  convert "$out/$1.png" -format "%[pixel:p{$(($2 * scale)),$(($3 * scale))}]" info:
}

poll ' exposed=1 '
check "the window shows" $?
read -r wx wy ww wh <<<"$(window)"
[[ $ww == 700 && $wh == 500 ]]
check "the window is 700x500" $? "(${ww}x${wh})"

# The window's first frame may reach the screen a little after it shows.
for _ in $(seq 100); do
  shot start
  desktop=$(pixel start 2 2)
  status=0
  for corner in "1 1" "698 1" "1 498" "698 498"; do
    read -r cx cy <<<"$corner"
    [[ $(pixel start $((wx + cx)) $((wy + cy))) == "$desktop" ]] || status=1
  done
  [[ $(pixel start $((wx + 20)) $((wy + 20))) != "$desktop" ]] || status=1
  ((status == 0)) && break
  sleep 0.1
done
check "the corners show the desktop, the inside the window" $status

# "Łatwa": menu panel (38, 88) + the label, a few pixels in.
pointer move $((wx + 38 + 70)) $((wy + 88 + 64)) && pointer press && pointer release
poll ' running=0 holding=0 .* mode=1 '
check "a click on Łatwa deals" $?
shot dealt

read -r digit cx cy < <(python3 -c '
import sys
state = dict(w.split("=", 1) for w in sys.argv[1].split() if "=" in w)
x, y = (int(v) for v in state["cursor"].split(","))
value = lambda cx, cy: int(state["values"][(cx - 1) * 9 + cy - 1])
seen = {value(x, j) for j in range(1, 10)} | {value(i, y) for i in range(1, 10)}
seen |= {value(i, j) for i in range((x - 1) // 3 * 3 + 1, (x - 1) // 3 * 3 + 4)
         for j in range((y - 1) // 3 * 3 + 1, (y - 1) // 3 * 3 + 4)}
print(min(set(range(1, 10)) - seen), x, y)' "$state")
filled=$(field filled)
wtype -k Shift_L "$digit"
poll " filled=$((filled + 1)) " && [[ $(field values | cut -c$(((cx - 1) * 9 + cy))) == "$digit" ]]
check "a typed $digit stands at $cx,$cy" $?
shot digit

# A drag by the title strip, (13, 4) 541 x 16 on the window.
# The compositor moves the window by the pointer's way from where it began
# the move, once the game has asked for it: the pointer goes on until the
# window has moved, then once more.
input=$(field input)
pointer move $((wx + 200)) $((wy + 12)) && pointer press
poll " input=$((input + 1)) "
nx=$wx ny=$wy
for step in $(seq 100); do
  pointer move $((wx + 200 + step * 2)) $((wy + 12 + step))
  [[ $nx != "$wx" ]] && break
  read -r nx ny _ _ <<<"$(window)"
done
pointer release
read -r nx ny _ _ <<<"$(window)"
((nx > wx && nx - wx == 2 * (ny - wy)))
check "a drag by the strip moves the window" $? "($wx,$wy -> $nx,$ny)"
shot dragged

echo "screenshots in $out"
exit $((failures > 0))
