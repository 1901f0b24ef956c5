#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the generated game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
exec build/game/glimmerhold
