#!/bin/sh
# The launch trace of a player's way from the splash through the menu to a race, in the
# window under Xvfb on a fresh saved game: 14 s of the menu (its peak memory), then
# the quick race's set-up, both garages and the race scene's first frame.
# Usage: bench/launch/menu_to_race.sh [build dir, default build/release]
set -eu
here=$(dirname "$0")
exe=${1:-build/release}/app/spindrift
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
SPINDRIFT_SAVE_DIR=$save SPINDRIFT_LAUNCH_TRACE=1 \
  xvfb-run -a -s '-screen 0 1280x720x24' "$exe" --automation --scene Splash \
  <"$here/menu_to_race.jsonl" 2>&1 >/dev/null | grep '^launch:'
