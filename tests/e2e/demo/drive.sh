#!/usr/bin/env bash
# Plays the demo's menu on the X display it is given, with xdotool: the steps named, in
# order, then "Exit" (unless the last step closed the form). What it saw goes to OUT:
# events.log (the demo's --log-events output, with a line "- step N NAME" before step
# N), stderr.txt, status (the demo's exit status), end-ms (from the last key or click to
# the end of the program, in milliseconds) and the X screen after each step, N.png
# (0.png: after the start) with the form window's title, class and icon, N.props.
#   drive.sh REGIONDEMO XSHOT OUT [STEP...]
# Steps: add-disabled (choose the disabled "Add Rectangle", then close the menu),
# open ("Open File"), edit ("Edit"), add-rectangle, add-oval, add-round-rectangle,
# add-free (the Add entries), show ("Show elements (animation)"), resize-WxH (the
# desktop resizes the window), close (a click on the caption's close box, last),
# scroll-far (pages the map to its bottom-right corner by clicking the scroll bars),
# keys-open ("Open File" from the keyboard: Alt alone, Down to open the menu, Down to the
# entry, Enter); on the map itself: click-X-Y (the left button at X, Y of the control's
# client area), key-KEYS (xdotool's key names, e.g. key-ctrl+Right), ctx-N (entry N of the
# context menu, separators skipped: 0 Add ... 6 Show Tool Form) and ctx-add-K (entry K of
# its Add submenu). A step named watch-STEP runs STEP while the middle 300 x 300 pixels of the
# map's client area are watched (away from the menu, and small enough to be read often):
# N.frames lists every distinct picture they showed meanwhile (see demo_e2e_xshot --watch).
set -euo pipefail
source "$(dirname "$0")/await-end.sh"
demo=$1 xshot=$2 out=$3
shift 3
log=$out/events.log
mkdir -p "$out"
rm -f "$out"/*.png "$out/status" "$out/end-ms"
: >"$log"
# Both the demo and the steps append, so neither overwrites the other.
"$demo" --log-events >>"$log" 2>"$out/stderr.txt" &
pid=$!
# A failed run must not leave the demo behind.
trap 'kill -TERM "$pid" ${watcher:-} 2>/dev/null || true' EXIT

for _ in $(seq 300); do
  grep -q ' form shown ' "$log" && break
  kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; echo "the demo ended before it showed its form" >&2; exit 1; }
  sleep 0.1
done
menu=$(grep -o ' menu=[-0-9,]*' "$log" | head -n1 | cut -d= -f2)
IFS=, read -r ml mt mr mb <<<"$menu"
mx=$(((ml + mr) / 2)) my=$(((mt + mb) / 2))
client=$(grep -o ' client=[-0-9,]*' "$log" | head -n1 | cut -d= -f2)
IFS=, read -r cl ct cr cb <<<"$client"
window=$(grep -o ' window=[-0-9,]*' "$log" | head -n1 | cut -d= -f2)
IFS=, read -r _ wt wr _ <<<"$window"
# The form, not its Tools window: the one titled "Demo" at start.
form=
for id in $(xdotool search --onlyvisible --classname "$(basename "$demo")"); do
  [ "$(xdotool getwindowname "$id")" = Demo ] && form=$id && break
done
# The close box: at the right end of the caption bar, inside the frame.
cx=$((wr - 14)) cy=$((wt + 12))

# Waits until the demo has written nothing for a while: the step it runs is done.
settle() {
  local size=-1 quiet=0
  for _ in $(seq 300); do
    local now
    now=$(stat -c %s "$log")
    if [ "$now" = "$size" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 8 ] && return 0
    else
      size=$now quiet=0
    fi
    sleep 0.1
  done
}
shot() {
  "$xshot" "$out/$1.png"
  xprop -id "$form" WM_NAME _NET_WM_NAME WM_CLASS _NET_WM_ICON | grep -v '^[[:space:]]' >"$out/$1.props"
}
# The demo's windows on the screen; an open menu is one of them.
windows() { { xdotool search --onlyvisible --classname "$(basename "$demo")" || true; } | wc -l; }
# Opens the menu "Demo" and moves down to entry n (separators are skipped) without
# choosing it. The keys wait for the menu, or the form would take them.
open_at() {
  local before
  before=$(windows)
  xdotool mousemove "$mx" "$my" click 1
  for _ in $(seq 50); do
    [ "$(windows)" -gt "$before" ] && break
    sleep 0.1
  done
  for _ in $(seq 0 "$1"); do xdotool key Down; sleep 0.05; done
}
# The same from the keyboard: Alt alone selects the menu bar, Down opens the menu on its
# first entry.
open_by_keys() {
  local before
  before=$(windows)
  xdotool mousemove "$mx" "$my"
  menu_key alt
  xdotool key Down
  for _ in $(seq 50); do
    [ "$(windows)" -gt "$before" ] && break
    sleep 0.1
  done
  for _ in $(seq 1 "$1"); do xdotool key Down; sleep 0.05; done
}
# Presses a key in the open menu.
menu_key() {
  xdotool key "$1"
  sleep 0.1
}
# Opens the map's context menu with the right button at its point (300, 20).
open_context() {
  local before
  before=$(windows)
  xdotool mousemove $((cl + 300)) $((ct + 20)) click 3
  for _ in $(seq 50); do
    [ "$(windows)" -gt "$before" ] && break
    sleep 0.1
  done
}
# Chooses entry n: 0 Edit, 1-4 the Add entries, 5 Open File, 6-7 Show elements, 8 Exit.
pick() {
  open_at "$1"
  menu_key Return
  settle
}

settle
shot 0
n=0
for name in "$@"; do
  n=$((n + 1))
  echo "- step $n $name" >>"$log"
  watcher=
  if [ "${name#watch-}" != "$name" ]; then
    name=${name#watch-}
    "$xshot" --watch "$out/$n.frames" $(((cl + cr) / 2 - 150)) $(((ct + cb) / 2 - 150)) 300 300 &
    watcher=$!
  fi
  case $name in
    add-disabled)
      open_at 1
      xdotool key Return
      sleep 0.3
      menu_key Escape
      settle
      ;;
    open) pick 5 ;;
    edit) pick 0 ;;
    add-rectangle) pick 1 ;;
    add-oval) pick 2 ;;
    add-round-rectangle) pick 3 ;;
    add-free) pick 4 ;;
    show) pick 7 ;;
    keys-open)
      open_by_keys 5
      menu_key Return
      settle
      ;;
    scroll-far)
      for _ in 1 2 3; do
        xdotool mousemove $((cr + 8)) $((cb - 30)) click 1 mousemove $((cr - 30)) $((cb + 8)) click 1
        sleep 0.1
      done
      settle
      ;;
    click-*)
      IFS=- read -r _ x y <<<"$name"
      xdotool mousemove $((cl + x)) $((ct + y)) click 1
      settle
      ;;
    key-*)
      xdotool key "${name#key-}"
      settle
      ;;
    ctx-add-*)
      open_context
      # Over "Add", the first entry, its submenu opens and takes the keys.
      xdotool mousemove $((cl + 330)) $((ct + 30))
      sleep 0.3
      for _ in $(seq 0 "${name#ctx-add-}"); do xdotool key Down; sleep 0.05; done
      menu_key Return
      settle
      ;;
    ctx-*)
      open_context
      for _ in $(seq 0 "${name#ctx-}"); do xdotool key Down; sleep 0.05; done
      menu_key Return
      settle
      ;;
    resize-*)
      size=${name#resize-}
      xdotool windowsize "$form" "${size%x*}" "${size#*x}"
      settle
      ;;
    close)
      xdotool mousemove "$cx" "$cy" click 1
      break
      ;;
    *) echo "unknown step $name" >&2; exit 2 ;;
  esac
  if [ -n "$watcher" ]; then
    kill -TERM "$watcher"
    wait "$watcher"
  fi
  shot "$n"
done
if [ "${name:-}" != close ]; then
  echo "- step $((n + 1)) exit" >>"$log"
  open_at 8
  xdotool key Return
fi
await_end "$pid" "$out"
