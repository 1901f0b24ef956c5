#!/usr/bin/env bash
# Screenshots of the game in a real window under a virtual X server: a new
# game's intro, the first tutorial page, the first dialogue line, the HUD over
# the first location, the map and the journal. Presses are made with xdotool
# at the places a player would press. The pictures go to the folder given
# (default: build/screens).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screens}")
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || apt-get install -y "${tool##*:}"
done
cmake --build build --target glimmerhold_newgame game_data >/dev/null
mkdir -p "$out"

screen=:${GLIMMER_SCREEN:-97}
home=$(mktemp -d)
Xvfb "$screen" -screen 0 1280x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "${game:-}" "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$screen HOME=$home XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy
sleep 1
build/game/glimmerhold_newgame &
game=$!
xdotool search --sync --name Glimmerhold >/dev/null
sleep 2

shot() { import -window root "$out/$1.png"; echo "$out/$1.png"; }
# A press at a point of the 1280x768 layout, then time for a few frames.
press() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.25
}
presses() {
  local n=$1
  shift
  for ((i = 0; i < n; i++)); do press "$@"; done
}

shot intro
presses 17 640 300     # the intro's seventeen lines
sleep 0.5
shot tutorial
presses 7 640 300      # the seven tutorial pages of a new game
xdotool mousemove 700 300
sleep 0.5
shot dialogue
presses 3 640 300      # the first dialogue block
press 418 455          # the quest object lying by the gate, into the inventory
xdotool mousemove 520 360
sleep 0.5
shot hud
press 247 662          # the map button
xdotool mousemove 730 498  # over the icon of the house
sleep 0.5
shot map
press 970 75           # the map's close area
press 162 677          # the journal button
sleep 0.5
shot journal
