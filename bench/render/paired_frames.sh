#!/bin/sh
# Paired frame times of two builds on a shared machine: bench_race_render of each, in
# turn, RUNS times, each run in a fresh Xvfb.
#   bench/render/paired_frames.sh OLD_BUILD NEW_BUILD [RUNS] [bench flags ...]
# Defaults: 3 runs of the 12-rider Quick Race on "Five" (seed 8), 1200 frames after 600.
set -eu
old=$1
new=$2
runs=${3:-3}
[ $# -ge 3 ] && shift 3 || shift $#
[ $# -eq 0 ] && set -- --track Five --mode "Quick Race" --opponents 11 --laps 1 --autopilot \
  --seed 8 --warmup 600 --frames 1200
uptime
i=0
while [ "$i" -lt "$runs" ]; do
  for build in "$old" "$new"; do
    printf '%s: ' "$build"
    xvfb-run -a -s '-screen 0 1280x720x24' "$build/bench/render/bench_race_render" "$@" 2>/dev/null |
      tr '\n' ' '
    echo
  done
  i=$((i + 1))
done
uptime
