#!/usr/bin/env bash
# Start-up against bare SDL programs, side by side on one virtual X server,
# the programs taking turns (median of the runs, default 5):
#   1. launch to the first presented frame: the game, and bare_first_frame
#      (SDL's video, the same window and renderer, one cleared frame);
#   2. the menu's Play on a save at location 12 (from the debug line that
#      says the save was found) to the first play frame, and bare_decode_upload
#      decoding and uploading, on one thread, the pictures the game opened in
#      that time (from its "decoding" line to its present).
# Every program runs with tests/bench/sdl/startup/timing_shim preloaded,
# which notes SDL's calls and the zip entries opened; the game's debug log
# and the bare program's line are stamped as they arrive.
# Usage: tools/bench/startup.sh [runs] [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
build=$(realpath "${2:-build}")
for tool in Xvfb:xvfb xdotool:xdotool; do
  command -v "${tool%%:*}" >/dev/null || apt-get install -y "${tool##*:}"
done
cmake --build "$build" -j3 --target glimmerhold game_data glimmerhold_savegame bare_first_frame \
  bare_decode_upload timing_shim >/dev/null
game=$build/game/glimmerhold
bench=$build/tests/bench/sdl/startup
shim=$bench/libtiming_shim.so

work=$(mktemp -d)
screen=:${GLIMMER_SCREEN:-96}
Xvfb "$screen" -screen 0 1280x768x24 -nolisten tcp 2>/dev/null &
xvfb=$!
# GLIMMER_KEEP=1 keeps the logs of the last runs in the work folder.
trap 'kill "${pid:-}" "$xvfb" 2>/dev/null || true; [ -n "${GLIMMER_KEEP:-}" ] || rm -rf "$work"' EXIT
[ -z "${GLIMMER_KEEP:-}" ] || echo "logs in $work"
export DISPLAY=$screen HOME=$work/home XDG_DATA_HOME=$work/home
mkdir -p "$HOME"
for ((i = 0; i < 50; i++)); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
"$build/tools/savegame/glimmerhold_savegame" Bench 12 >/dev/null
# The settings: the 1280x768 window, as the bare programs open it
# (GLIMMER_FULLSCREEN=1: full screen, where the bare programs still open the
# window), music 8, effects 6.
printf '%s\r\n8\r\n6\r\n' "${GLIMMER_FULLSCREEN:-0}" >"$HOME/TesmarGames/Glimmerhold/settings.txt"

now() { echo "${EPOCHREALTIME/./}"; }  # microseconds
# The time of the n-th event of a kind in a timing log (after a time), or "".
event() {  # log kind n [after]
  awk -v kind="$2" -v n="$3" -v after="${4:-0}" '$1 == kind && $2 >= after && ++k == n { print $2; exit }' "$1"
}
# Waits until the timing log has the n-th event of a kind (after a time).
wait_event() {  # log kind n after seconds
  local deadline=$((SECONDS + $5))
  until [ -n "$(event "$1" "$2" "$3" "$4")" ]; do
    ((SECONDS < deadline)) || { echo "no $2 in $1" >&2; return 1; }
    sleep 0.02
  done
}
# Runs a program with the timer, its standard output stamped line by line.
start() {  # log out program args...
  local log=$1 out=$2
  shift 2
  : >"$log"
  GLIMMER_TIMING_LOG=$log LD_PRELOAD=$shim "$@" > >(while IFS= read -r line; do
    echo "${EPOCHREALTIME/./} ${line%$'\r'}"
  done >"$out") 2>/dev/null &
  pid=$!
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) / 1000 }'; }

# Launch to the first frame of the game and of the bare program. The game's
# phases (ms from launch): video up, window, renderer asked for and made.
launch_game() {
  local log=$work/launch.log t0
  t0=$(now)
  start "$log" "$work/launch.out" "$game"
  wait_event "$log" present 1 0 30
  stop
  local l u v w a r p
  l=$(event "$log" loaded 1) u=$(event "$log" audio 1) v=$(event "$log" video 1) w=$(event "$log" window 1)
  a=$(event "$log" renderer-ask 1) r=$(event "$log" renderer 1) p=$(event "$log" present 1)
  echo "$(ms "$t0" "$p") $(ms "$t0" "$l") $(ms "$t0" "$u") $(ms "$t0" "$v") $(ms "$t0" "$w") $(ms "$t0" "$a")" \
    "$(ms "$t0" "$r")"
}
launch_bare() {
  local log=$work/bare.log t0
  t0=$(now)
  start "$log" "$work/bare.out" "$bench/bare_first_frame"
  wait "$pid"
  pid=
  local l v r p
  l=$(event "$log" loaded 1) v=$(event "$log" video 1) r=$(event "$log" renderer 1) p=$(event "$log" present 1)
  echo "$(ms "$t0" "$p") $(ms "$t0" "$l") $(ms "$t0" "$v") $(ms "$t0" "$r")"
}

# The game from the menu's Play to its first play frame: the loading picture
# and the rest of the frame that set the game up are the first two presents
# after the line, the first play frame the third. Writes the zip entries the
# game opened meanwhile to $work/entries.
play_game() {
  local log=$work/play.log out=$work/play.out
  "$build/tools/savegame/glimmerhold_savegame" Bench 12 >/dev/null
  start "$log" "$out" "$game"
  wait_event "$log" present 1 0 30
  sleep 5.8  # the two logo screens, three seconds each
  # Presses on the Play button until the menu takes one.
  local deadline=$((SECONDS + 60)) line
  until line=$(awk '$2 == "am" && $3 == "gasit" { print $1; exit }' "$out") && [ -n "$line" ]; do
    ((SECONDS < deadline)) || { echo "Play was not taken" >&2; return 1; }
    xdotool mousemove 350 420 click 1
    sleep 0.3
  done
  wait_event "$log" present 3 "$line" 60
  local first hidden
  first=$(event "$log" present 3 "$line")
  hidden=$(awk -v a="$line" '$1 == "pointer" && $3 == "0" && $2 >= a { print $2; exit }' "$log")
  stop
  [ -n "$hidden" ] && ((hidden <= first)) || { echo "the third present is no play frame" >&2; return 1; }
  awk -v a="$line" -v b="$first" '$1 == "entry" && $2 >= a && $2 <= b { print $3 }' "$log" >"$work/opened"
  grep -iE '\.(png|jpe?g|bmp)$' "$work/opened" | awk '!seen[tolower($0)]++' >"$work/entries"
  echo "$(ms "$line" "$first") $(wc -l <"$work/opened") $(wc -l <"$work/entries")"
}
play_bare() {
  local log=$work/decode.log out=$work/decode.out
  start "$log" "$out" "$bench/bare_decode_upload" "$build/game/graphics.zip" "$work/entries"
  wait "$pid"
  pid=
  local line
  line=$(awk '$2 == "decoding" { print $1; exit }' "$out")
  local split
  split=$(awk '$3 == "pictures," { print $11, $15 }' "$out")
  echo "$(ms "$line" "$(event "$log" present 2)") $split"
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One run of each first, not counted: files into the page cache, the
# settings file written.
launch_game >/dev/null
launch_bare >/dev/null
play_game >/dev/null
play_bare >/dev/null

declare -a lg lb pg pb l u v w a r bl bv br bd bu
for ((i = 0; i < runs; i++)); do
  read -r t tl tu tv tw ta tr < <(launch_game)
  lg+=("$t") l+=("$tl") u+=("$tu") v+=("$tv") w+=("$tw") a+=("$ta") r+=("$tr")
  read -r t tl tv tr < <(launch_bare)
  lb+=("$t") bl+=("$tl") bv+=("$tv") br+=("$tr")
  read -r t opened unique < <(play_game)
  pg+=("$t")
  read -r t td tu < <(play_bare)
  pb+=("$t") bd+=("$td") bu+=("$tu")
done

g=$(median "${lg[@]}") b=$(median "${lb[@]}")
echo "launch to first frame, median of $runs: game $g ms, bare SDL $b ms, ratio $(ratio "$g" "$b")"
echo "  game from launch (ms): libraries loaded $(median "${l[@]}"), audio $(median "${u[@]}")," \
  "video $(median "${v[@]}")," \
  "window $(median "${w[@]}"), renderer asked $(median "${a[@]}"), renderer $(median "${r[@]}"), first frame $g"
echo "  bare from launch (ms): libraries loaded $(median "${bl[@]}"), video $(median "${bv[@]}")," \
  "renderer $(median "${br[@]}"), first frame $b"
g=$(median "${pg[@]}") b=$(median "${pb[@]}")
echo "Play to first play frame, median of $runs: game $g ms, bare decode+upload of $unique pictures $b ms," \
  "ratio $(ratio "$g" "$b")"
echo "  bare: read and decoded in $(median "${bd[@]}") ms, uploaded in $(median "${bu[@]}") ms;" \
  "zip entries the game opened meanwhile: $opened"
echo "  all runs (ms): launch game ${lg[*]}; bare ${lb[*]}; Play game ${pg[*]}; bare ${pb[*]}"
