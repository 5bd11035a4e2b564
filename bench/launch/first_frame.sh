#!/bin/sh
# Launch to the first frame on the screen, watched from outside the game under Xvfb: the
# menu's way (the splash first) and a quick race straight from the command line. Prints
# when the screen first changes and when it changes next, from the launch.
# Usage: bench/launch/first_frame.sh [build dir, default build/release] [runs, default 3]
set -eu
build=${1:-build/release}
runs=${2:-3}
exe=$build/app/spindrift
watch=$build/bench/launch/first_pixels
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
  i=$((i + 1))
  echo "splash (run $i):"
  SPINDRIFT_SAVE_DIR=$save xvfb-run -a -s '-screen 0 1280x720x24' \
    "$watch" --changes 2 -- "$exe" --scene Splash --save-dir "$save" --config-dir "$save"
  echo "quick race on Five, 11 opponents (run $i):"
  SPINDRIFT_SAVE_DIR=$save xvfb-run -a -s '-screen 0 1280x720x24' \
    "$watch" --changes 2 -- "$exe" --track Five --mode "Quick Race" --opponents 11 \
    --save-dir "$save" --config-dir "$save"
done
