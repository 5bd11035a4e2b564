#!/usr/bin/env bash
# Builds Spindrift and starts the game, from a fresh machine. Extra arguments go to the
# game (try --help); with none it starts a ride on the first track.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target spindrift
if [ $# -eq 0 ]; then
  set -- --scene "GamePlay" --mode "Test Ride"
fi
exec ./build/release/app/spindrift "$@"
