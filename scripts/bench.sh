#!/usr/bin/env bash
# Builds the benchmarks (preset "bench") and prints, in one go:
#   * the game against a bare Qt Widgets window that maps an empty 700x500
#     window, on a private Xvfb, in alternating runs: start-up to the first
#     frame the X server sees drawn, resident memory after start-up, and the
#     CPU time and wakeups of 10 s idle after start-up and after dealing
#     "Łatwa" with a click;
#   * the game on desktops of 125, 150, 175, 200, 250 and 300 % (Xft.dpi 120
#     to 288) against the game at 100 %, in the same alternation: first frame
#     and memory; at 100, 200 and 300 % the memory in full, from the same runs
#     as their first frames: resident now and at its peak, and the heap now
#     and at its peak (every start-up runs with the heap counter preloaded,
#     bench/heap_peak.cpp); and the bare window at 300 % beside the game's,
#     the floor that the window's own buffer sets;
#   * the game with Qt's accessibility bridge on, as under a screen reader (a
#     private D-Bus session with the accessibility bus up), against the game
#     without one, in the same alternation: first frame, memory and idling;
#   * the game starting on a kept game that it offers back, against the
#     game starting on none, in the same alternation;
#   * the solver against qqwing on hard and generated puzzles (solver_times);
#   * every bench/*_bench program (Google Benchmark; the game's own timings
#     run on an offscreen window with the waits at zero).
# With BEFORE=DIR, the bench build of an earlier commit (its worktree's
# build/bench), that build's game joins the alternation at 100 % and 300 %,
# today's start-ups are set against it, and the two builds' typed digit runs
# in turns.
# The figures depend on the machine; run it on an otherwise quiet one.
# Usage: [BEFORE=DIR] scripts/bench.sh [rounds]   (default 10 rounds of start-ups)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench
out=build/bench

# A private X server: no window manager, black root, a free display number.
rm -f "$out/display"
# Large enough for the window at 300 % (2100x1500 pixels); -noreset keeps the
# Xft.dpi resource when the last client leaves.
Xvfb -displayfd 3 -screen 0 2800x2000x24 -nolisten tcp -noreset -br 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 200); do [[ -s $out/display ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$out/display")" QT_QPA_PLATFORM=xcb

# A session bus with the accessibility bus up, for the runs under a screen
# reader only: the other runs see no session bus, as on a desktop without one
# they would see no screen reader.
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
  sed -n '1s/^/a11y_bus=/p;2s/^/a11y_bus_pid=/p')"
DBUS_SESSION_BUS_ADDRESS=$a11y_bus /usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$xvfb" "$launcher" "$a11y_bus_pid" 2>/dev/null' EXIT
reader() {  # runs its arguments as under a screen reader
  DBUS_SESSION_BUS_ADDRESS=$a11y_bus QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
}
unset DBUS_SESSION_BUS_ADDRESS

probe=$out/bench/first_frame
heap=$out/bench/libheap_peak.so
game=$out/lomiza
bare=$out/bench/minimal_window
before=${BEFORE:+$(realpath "$BEFORE")}
[[ -z $before || -x $before/lomiza ]] || { echo "no game in $before" >&2; exit 1; }

# Where each run keeps its game: an empty folder, so no run offers what a
# player or an earlier run left; and one holding a game interrupted in play,
# which the runs that offer it only read.
fresh_home=$out/state-fresh
kept_home=$out/state-kept
rm -rf "$kept_home"
XDG_STATE_HOME=$kept_home "$out/bench/kept_file"
fresh() {  # runs its arguments with an empty folder for the kept game
  rm -rf "$fresh_home" && mkdir -p "$fresh_home"
  XDG_STATE_HOME=$fresh_home "$@"
}

percents=(125 150 175 200 250 300)
# Round 0 warms the file cache and fontconfig's cache and is not counted.
runs=$out/startup.txt
: >"$runs"
for round in $(seq 0 "$rounds"); do
  for who in game bare $(printf 'game%s ' "${percents[@]}") bare300 reader kept ${before:+before before300}; do
    program=$game
    [[ $who == bare* ]] && program=$bare
    [[ $who == before* ]] && program=$before/lomiza
    # The desktop's factor as Qt reads it on X: the Xft.dpi resource.
    percent=""
    [[ $who == game?* ]] && percent=${who#game}
    [[ $who == before300 || $who == bare300 ]] && percent=300
    [[ -n $percent ]] && echo "Xft.dpi: $((96 * percent / 100))" | xrdb -merge
    run=(fresh)
    [[ $who == reader ]] && run=(fresh reader)
    [[ $who == kept ]] && run=(env "XDG_STATE_HOME=$kept_home")
    line=$("${run[@]}" "$probe" --settle 1000 --heap "$heap" -- "$program" 2>/dev/null)
    [[ -n $percent ]] && xrdb -remove
    ((round > 0)) && echo "$who $line" >>"$runs"
  done
done

median() {  # of the values of key $2 on the lines of $1
  grep "^$1 " "$runs" | tr ' ' '\n' | sed -n "s/^$2=//p" | sort -g |
    awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
compare() {  # title, key, unit, scale, target ratio[, measured run, reference run]
  local g b who=${6:-game} against=${7:-bare}
  g=$(median "$who" "$2")
  b=$(median "$against" "$2")
  awk -v t="$1" -v g="$g" -v b="$b" -v u="$3" -v s="$4" -v target="$5" -v n="$rounds" \
    -v who="$who" -v against="$against" 'BEGIN {
    r = g / b
    printf "%-34s %s %7.1f %s   %s %7.1f %s   %.2fx (target <= %gx: %s), median of %d\n",
           t, who, g / s, u, against, b / s, u, r, target, r <= target ? "met" : "MISSED", n }'
}

echo
echo "== The game against a bare Qt window (Xvfb)"
compare "Start-up to the first frame:" frame_ms ms 1 1.2
compare "Start-up to the window mapped:" map_ms ms 1 1.2
compare "Resident memory after start-up:" rss_kb MB 1024 1.3
echo
echo "== The game at each desktop scale against the game at 100 % (Xvfb, Xft.dpi)"
for percent in "${percents[@]}"; do
  compare "Start-up to the first frame:" frame_ms ms 1 1.5 "game$percent" game
  compare "Resident memory after start-up:" rss_kb MB 1024 1.6 "game$percent" game
done
echo
echo "== Memory at 100, 200 and 300 %, in the runs that timed the first frames above (medians)"
for who in game game200 game300; do
  percent=${who#game}
  printf '%4s %%: first frame %6.1f ms, resident %5.1f MB (peak %5.1f MB), heap %5.1f MB (peak %5.1f MB)\n' \
    "${percent:-100}" "$(median "$who" frame_ms)" \
    "$(median "$who" rss_kb | awk '{print $1 / 1024}')" "$(median "$who" hwm_kb | awk '{print $1 / 1024}')" \
    "$(median "$who" heap_kb | awk '{print $1 / 1024}')" "$(median "$who" heap_peak_kb | awk '{print $1 / 1024}')"
done
awk -v r300="$(median game300 rss_kb)" -v r100="$(median game rss_kb)" 'BEGIN {
  printf "Resident at 300 %%: %.1f MB (target <= 40 MB: %s), %.2fx the 100 %% one (target <= 1.05x: %s)\n",
         r300 / 1024, r300 / 1024 <= 40 ? "met" : "MISSED", r300 / r100, r300 / r100 <= 1.05 ? "met" : "MISSED" }'
# The floor: a bare Qt window's own growth from 100 to 300 %, its buffer.
awk -v b300="$(median bare300 rss_kb)" -v b100="$(median bare rss_kb)" -v g300="$(median game300 rss_kb)" 'BEGIN {
  printf "Bare Qt window: %.1f MB at 100 %%, %.1f MB at 300 %% (%.2fx); the game at 300 %% holds %.1f MB more\n",
         b100 / 1024, b300 / 1024, b300 / b100, (g300 - b300) / 1024 }'
echo
echo "== The game starting on a kept game it offers, against starting on none"
compare "Start-up to the first frame:" frame_ms ms 1 1.05 kept game
compare "Resident memory after start-up:" rss_kb MB 1024 1.05 kept game
if [[ -n $before ]]; then
  echo
  echo "== Today's game against the earlier build ($before)"
  compare "Start-up to the first frame:" frame_ms ms 1 1.05 game before
  compare "Resident memory after start-up:" rss_kb MB 1024 1.05 game before
  compare "Start-up, a kept game to offer:" frame_ms ms 1 1.05 kept before
  compare "Start-up at 300 %:" frame_ms ms 1 1.0 game300 before300
  compare "Resident memory at 300 %:" rss_kb MB 1024 1.0 game300 before300
fi
echo
echo "== The game under a screen reader against the game alone (accessibility bus, bridge on)"
compare "Start-up to the first frame:" frame_ms ms 1 1.2 reader game
echo "Resident memory after start-up:    reader $(median reader rss_kb | awk '{printf "%.1f", $1 / 1024}') MB"
idle() {  # the idle figures of one run: probe options -- program
  "$probe" --settle 1000 --idle 10000 "$@" 2>/dev/null | tr ' ' '\n' | grep -E 'idle|click' |
    tr '\n' ' '
}
# "Łatwa" sits at (94, 64) of the menu panel, which sits at (38, 88).
echo "Idle 10 s, game:    $(fresh idle --click 132 152 --after 6000 -- "$game")"
echo "Idle 10 s, bare Qt: $(idle -- "$bare")"
echo "Idle 10 s, game under a screen reader: $(fresh reader idle --click 132 152 --after 6000 -- "$game")"

if [[ -n $before ]]; then
  echo
  echo "== A typed digit, the earlier build and today's in turns (Google Benchmark)"
  typed=$out/typed.txt
  : >"$typed"
  for round in $(seq "$rounds"); do
    for who in before today; do
      program=$out/bench/game_bench
      [[ $who == before ]] && program=$before/bench/game_bench
      QT_QPA_PLATFORM=offscreen "$program" --benchmark_filter='^BM_TypedDigitToPaintedCell' \
        --benchmark_format=csv 2>/dev/null | grep '^"BM_' | tr -d '"' |
        awk -F, -v who="$who" '{print who "/" $1, $3}' >>"$typed"
    done
  done
  # The median time of each timing over the rounds, in microseconds.
  sort -k1,1 -k2,2g "$typed" | awk '
    $1 != name { if (name) report(); name = $1; n = 0 }
    { v[++n] = $2 }
    function report() { printf "%-44s %7.2f us, median of %d\n", name, n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2, n }
    END { report() }'
fi

echo
echo "== The solver against qqwing, per puzzle"
"$out"/bench/solver_times

echo
echo "== In-process timings (Google Benchmark)"
for program in "$out"/bench/*_bench; do
  echo "-- ${program##*/}"
  QT_QPA_PLATFORM=offscreen "$program" 2>/dev/null
done
