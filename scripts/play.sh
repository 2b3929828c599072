#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. While it builds
# it says so on one line (with ninja's count of steps on a terminal), and
# nothing when there is nothing to build; the build's log shows only when
# the build fails, and stays in build/release.log either way.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play

log=build/release.log
line="Building the game"
[[ -x build/release/lomiza ]] || line+=" (the first time takes a minute or two)"

# Ninja's steps on standard input, as the one line.
progress() {
  local shown=false step
  while IFS= read -r step; do
    [[ $step =~ ^\[([0-9]+)/([0-9]+)\]\ (Building|Linking|Automatic|Generating) ]] || continue
    if [[ -t 1 ]]; then
      printf '\r%s… %s/%s' "$line" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    elif ! $shown; then
      echo "$line…"
    fi
    shown=true
  done
  if $shown && [[ -t 1 ]]; then echo; fi
}

failed() {
  cat "$log" >&2
  echo "The build failed; the log above is also in $log." >&2
  exit 1
}

mkdir -p build
cmake --preset release >"$log" 2>&1 || failed
cmake --build --preset release 2>&1 | tee -a "$log" | progress || failed
exec build/release/lomiza "$@"
