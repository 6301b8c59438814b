#!/usr/bin/env bash
# Runs the popup stress program on the X display it is given while xdotool keeps moving
# the pointer over its window. What the program printed goes to OUT/stdout.txt and
# OUT/stderr.txt; the script ends with the program's status.
#   stress.sh APP OUT
set -euo pipefail
app=$1 out=$2
mkdir -p "$out"
"$app" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q '^READY' "$out/stdout.txt" && break
  sleep 0.05
done
moves=()
for i in $(seq 200); do
  moves+=(mousemove $((100 + i * 37 % 300)) $((100 + i * 53 % 200)) sleep 0.001)
done
while kill -0 "$pid" 2>/dev/null; do
  xdotool "${moves[@]}" 2>/dev/null || true
done
wait "$pid"
