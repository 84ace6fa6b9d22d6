#!/usr/bin/env bash
# The game in its real window, on a virtual X server: it opens the window, draws a few frames
# with sound through SDL's dummy driver, and exits cleanly with no error or warning in its log.
# Usage: window-smoke.sh GAME_PROGRAM DATA_FOLDER
set -euo pipefail
game="$1"
data="$2"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
# One virtual server at a time for every run of this test on the machine: xvfb-run's search for
# a free display number is not atomic, so parallel runs (several builds, several worktrees)
# could otherwise pick the same one.
lock="${TMPDIR:-/tmp}/trelk-window-smoke.lock"
status=0
XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy \
  flock "$lock" xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --frames 30 --window \
  2>"$out" || status=$?
cat "$out" >&2
if [ "$status" -ne 0 ]; then
  echo "window smoke test: the game exited with status $status" >&2
  exit 1
fi
if grep -qE '^\[(error|warning)\]' "$out"; then
  echo "window smoke test: the game logged an error or a warning" >&2
  exit 1
fi
