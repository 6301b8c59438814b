#!/usr/bin/env bash
# Rewrites the golden images from what the code renders now. Only for intended changes:
# look at every image that changed before committing it.
#   scripts/regen-golden.sh            every render test
#   scripts/regen-golden.sh -R gdi_    only the tests whose names match
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
TARN_REGEN_GOLDEN=1 ctest --test-dir build -L render --output-on-failure "$@"
git status --short -- tests/golden
