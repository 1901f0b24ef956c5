#!/usr/bin/env bash
# Installs the game's missing packages (no test packages), builds the game and
# its generated game folder (no tests), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
exec build/game/glimmerhold
