#!/usr/bin/env bash
# Opens CASES damaged copies of a real save (bit flips and truncations, default 5000) and
# checks that no value ever comes back changed without a word. Prints the counts.
#   scripts/save-damage-table.sh [CASES] [release|asan]
set -euo pipefail
source "$(dirname "$0")/reliability-common.sh"
cases="${1:-5000}"
preset="${2:-release}"
build_preset "$preset" engine_store_tests
SPINDRIFT_DAMAGE_CASES="$cases" timeout "${TIME_LIMIT:-1800}" \
  "build/$preset/tests/engine/store/engine_store_tests" --gtest_filter='SaveStoreDamageTable.*' \
  | grep -E '^damaged files|FAILED|Failure|PASSED'
