#!/usr/bin/env bash
# Builds Spindrift and runs every test, from a fresh machine: installs what is missing,
# configures the release preset, builds, runs CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
