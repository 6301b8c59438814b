# Sourced by the demo's drivers. await_end PID OUT: waits up to 10 s for the program to
# end, from now; writes OUT/end-ms (how long it took, in milliseconds) and OUT/status (its
# exit status, or "still running").
await_end() {
  local pid=$1 out=$2 start status=0
  start=$(date +%s%N)
  for _ in $(seq 1000); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  echo $((($(date +%s%N) - start) / 1000000)) >"$out/end-ms"
  if kill -0 "$pid" 2>/dev/null; then
    echo "still running" >"$out/status"
    return 0
  fi
  wait "$pid" || status=$?
  echo "$status" >"$out/status"
}
