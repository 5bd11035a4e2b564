#!/usr/bin/env bash
# Races the autopilot headless under the address and undefined-behaviour sanitizers, one
# race after another over every track and mode, until RACES have run (default 300) or
# SECONDS of wall time have gone (default 3600). Prints how many ended cleanly, how many
# raised a sanitizer report and how many failed otherwise; the reports stay in the log
# folder it names.
#   scripts/sanitizer-soak.sh [RACES] [SECONDS] [asan|release]
set -uo pipefail
source "$(dirname "$0")/reliability-common.sh"
races="${1:-300}"
budget="${2:-3600}"
preset="${3:-asan}"
build_preset "$preset" spindrift || exit 1
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:handle_segv=0}"
logs="$(mktemp -d /tmp/spindrift-soak-XXXXXX)"
tracks=(First Second Three Four Five)
modes=("Quick Race" "Time Attack" "ChampionShip" "KnockOut" "Test Ride")
deadline=$((SECONDS + budget))
ran=0 clean=0 reports=0 failed=0
while [ "$ran" -lt "$races" ] && [ "$SECONDS" -lt "$deadline" ]; do
  track="${tracks[ran % 5]}"
  mode="${modes[(ran / 5) % 5]}"
  opponents=$([ "$mode" = "Test Ride" ] && echo 0 || echo 11)
  log="$logs/race-$ran.log"
  timeout 600 "build/$preset/app/spindrift" --headless --autopilot --seed "$((ran + 1))" \
    --track "$track" --mode "$mode" --laps 1 --opponents "$opponents" \
    --save-dir "$logs/save-$ran" >"$log" 2>&1
  status=$?
  ran=$((ran + 1))
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
    reports=$((reports + 1))
  elif [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
  else
    clean=$((clean + 1))
    rm -rf "$log" "$logs/save-$((ran - 1))"
  fi
done
rmdir "$logs" 2>/dev/null && logs="none kept"
echo "races: $ran; clean $clean, sanitizer reports $reports, other failures $failed (logs: $logs)"
[ "$reports" -eq 0 ] && [ "$failed" -eq 0 ]
