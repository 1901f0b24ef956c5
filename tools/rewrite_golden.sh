#!/usr/bin/env bash
# Writes every golden fixture (tests/fixtures/golden/) anew from what the game
# does now, after an intended change, then runs the same tests against them.
# Review the change as the fixtures' diff: git diff tests/fixtures/golden
# Usage: tools/rewrite_golden.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j3
GLIMMER_REWRITE_GOLDEN=1 ctest --test-dir "$build" -R Golden -j4 --timeout 600 --output-on-failure
ctest --test-dir "$build" -R Golden -j4 --timeout 600 --output-on-failure
git status --short -- tests/fixtures/golden
