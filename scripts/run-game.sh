#!/usr/bin/env bash
# Builds Spindrift and starts the game, from a fresh machine. Extra arguments go to the
# game (try --help); with none it opens on the splash and the menu, as a player starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target spindrift
exec ./build/release/app/spindrift "$@"
