#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) with clang, libFuzzer, ASan and UBSan
# into build-fuzz/ and runs each for the given time from its committed seeds
# (tests/fuzz/corpus/<target>/; the font target starts from the system's
# DejaVu Sans, the game's font). The damaged fixtures are only replayed by
# the test suite: the huge pictures among them would slow every mutation.
# A finding (crash, sanitizer report, leak, timeout, out of memory) leaves its
# input in build-fuzz/findings/<target>/ and makes the script fail.
# Usage: [FUZZ_TIMEOUT=seconds per unit, default 5] tools/fuzz.sh [seconds per target, default 30] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
# A unit that runs longer than this (wall clock) is a finding; on a loaded
# machine a starved process can pass 5 s, FUZZ_TIMEOUT raises the bound.
timeout=${FUZZ_TIMEOUT:-5}
shift || true

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLIMMER_FUZZ=ON -DGLIMMER_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  cp -n tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  if [ "$name" = font ]; then
    cp -n /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$corpus"/ 2>/dev/null ||
      cp -n tests/fixtures/damaged/font_* "$corpus"/
  fi
  echo "== $name: $seconds s"
  if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tests/fuzz/fuzz_$name" "$corpus" \
      -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
      -artifact_prefix="$findings/" 2>"$build/fuzz_$name.log"; then
    failed+=("$name")
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE" "$build/fuzz_$name.log" | tail -2 || true
done
if ((${#failed[@]})); then
  echo "findings in: ${failed[*]} (inputs in $build/findings/, logs in $build/fuzz_<target>.log)" >&2
  exit 1
fi
echo "no findings"
