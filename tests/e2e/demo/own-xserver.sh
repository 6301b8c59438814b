#!/usr/bin/env bash
# Runs a command on an X server of its own (1024 x 768, 24 bits): Xvfb takes the first
# free display number itself and reports it, so sessions started at the same time on
# this machine never share a display or send input to another's. Ends that server after
# the command and exits with the command's status.
#   own-xserver.sh COMMAND [ARG...]
set -uo pipefail
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
for _ in $(seq 200); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; rm -f "$number"; exit 1; }
  sleep 0.05
done
display=$(tr -d '\n' <"$number")
rm -f "$number"
status=1
if [ -n "$display" ]; then
  DISPLAY=:$display "$@"
  status=$?
else
  echo "Xvfb reported no display" >&2
fi
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
