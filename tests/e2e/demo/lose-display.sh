#!/usr/bin/env bash
# Shows the demo on an X server of its own, then ends the server under it. What the
# demo did goes to OUT: stderr.txt, status and end-ms (from the server's end to the
# demo's; see await-end.sh).
#   lose-display.sh REGIONDEMO OUT
set -euo pipefail
source "$(dirname "$0")/await-end.sh"
demo=$1 out=$2
mkdir -p "$out"
rm -f "$out/status" "$out/end-ms"
# The server picks a free display and says which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
server=$!
pid=
trap 'kill "$server" 2>/dev/null || true; [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  sleep 0.05
done
display=":$(head -n1 "$out/display")"
# The number comes before the server takes connections.
for _ in $(seq 100); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.05
done
# On X11 only: no other video driver of SDL's may take over when X is not there.
DISPLAY=$display SDL_VIDEODRIVER=x11 "$demo" --log-events >"$out/events.log" 2>"$out/stderr.txt" &
pid=$!
for _ in $(seq 300); do
  grep -qs ' form shown ' "$out/events.log" && break
  sleep 0.1
done
kill "$server"
await_end "$pid" "$out"
pid=
