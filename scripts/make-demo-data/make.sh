#!/usr/bin/env bash
# Rebuilds the demo's background picture and map files in demo/data/.
# Usage: scripts/make-demo-data/make.sh [--preview FOLDER]   (check images go to FOLDER)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046 # pkg-config prints several flags
cc -std=c11 -O2 -Wall -Wextra -o "$work/make-demo-data" "$here"/*.c $(pkg-config --cflags --libs cairo) -lm
mkdir -p "$root/demo/data"
if [ $# -eq 2 ] && [ "$1" = --preview ]; then mkdir -p "$2"; fi
"$work/make-demo-data" "$root/demo/data" "$@"
