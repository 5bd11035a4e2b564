#!/bin/sh
# Instructions a rendered frame costs, the steady figure on a shared machine: callgrind
# counts only bench_race_render's measured frames, and with LP_NUM_THREADS=0 llvmpipe
# rasterizes on the calling thread, so its work is counted too.
#   bench/render/frame_instructions.sh build/release [FRAMES] [bench flags ...]
# prints "instructions a frame: N (FRAMES frames)". Defaults: 20 measured frames of the
# 12-rider Quick Race on "Five" (seed 8) under way (the first 1100 frames stepped, not
# drawn, then 100 drawn, so the shader variants are made before the count); with flags,
# those are passed instead (--menu).
set -eu
build=${1:-build/release}
frames=${2:-20}
[ $# -ge 2 ] && shift 2 || shift $#
[ $# -eq 0 ] && set -- --track Five --mode "Quick Race" --opponents 11 --laps 1 --autopilot --seed 8 \
  --skip-draw 1100 --warmup 100
out=$(mktemp /tmp/spindrift-callgrind.XXXXXX)
LP_NUM_THREADS=0 xvfb-run -a -s '-screen 0 1280x720x24' \
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
  "$build/bench/render/bench_race_render" --frames "$frames" "$@" >/dev/null 2>"$out.log" || {
  cat "$out.log" >&2
  exit 1
}
total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}')
echo "instructions a frame: $((total / frames)) ($frames frames; profile $out)"
rm -f "$out.log"
