#!/usr/bin/env bash
# Sends LINES mutated automation commands (default 100000) through the automation server
# under the address and undefined-behaviour sanitizers; every line must get one answer.
# Prints the counts.
#   scripts/automation-fuzz.sh [LINES] [asan|release]
set -euo pipefail
source "$(dirname "$0")/reliability-common.sh"
lines="${1:-100000}"
preset="${2:-asan}"
build_preset "$preset" engine_automation_tests
SPINDRIFT_FUZZ_LINES="$lines" timeout "${TIME_LIMIT:-1800}" \
  "build/$preset/tests/engine/automation/engine_automation_tests" \
  --gtest_filter='AutomationFuzz.*' | grep -E '^fuzzed lines|FAILED|Failure|PASSED'
