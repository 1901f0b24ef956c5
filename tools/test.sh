#!/usr/bin/env bash
# Installs what is missing (the test packages included), builds everything
# into the given folder (default: build) and runs the whole test suite. Extra
# arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
tools/setup.sh --tests "$build" "$@"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
