#!/usr/bin/env bash
# Runs the end-to-end program on the X display it is given and plays the gestures with
# xdotool: a click on the child window, a drag of the scroll-bar thumb in three steps,
# a typed "a", the wheel (up, down with Ctrl held, tilted right; X buttons 4, 5 and 7),
# then "q" to make it take its screenshot and quit.
#   drive.sh APP OUT.png LOG
set -euo pipefail
app=$1 out=$2 log=$3
"$app" --sdl "$out" >"$log" &
pid=$!
for _ in $(seq 100); do
  grep -q '^READY' "$log" && break
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; exit $?; }
  sleep 0.1
done
read -r _ bx by tx ty _ _ _ < <(grep '^READY' "$log")
step() { xdotool "$@"; sleep 0.1; }
step mousemove "$bx" "$by"
step click 1
step mousemove "$tx" "$ty"
step mousedown 1
for i in 1 2 3; do step mousemove "$tx" $((ty + 20 * i)); done
step mouseup 1
step key a
step mousemove "$bx" "$by"
step click 4
step keydown ctrl
step click 5
step keyup ctrl
step click 7
step key q
wait "$pid"
