#!/usr/bin/env bash
# Kills a writer with SIGKILL in the middle of its saves, ROUNDS times (default 300), and
# checks that every value it reported flushed is there afterwards. Prints the counts.
#   scripts/save-kill-test.sh [ROUNDS] [release|asan]
set -euo pipefail
source "$(dirname "$0")/reliability-common.sh"
rounds="${1:-300}"
preset="${2:-release}"
build_preset "$preset" engine_store_tests
SPINDRIFT_KILL_ROUNDS="$rounds" timeout "${TIME_LIMIT:-1800}" \
  "build/$preset/tests/engine/store/engine_store_tests" --gtest_filter='SaveStoreCrash.*' \
  | grep -E '^kills during saves|FAILED|Failure|PASSED'
