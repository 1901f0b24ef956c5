#!/usr/bin/env bash
# Runs every test program of a build folder whole (all its tests in one
# process, as when one is run by hand to debug it), several at a time, in the
# working folder and environment ctest gives their tests. ctest runs one test
# per process, which hides a test that fails after the ones before it. The
# long play program is left to ctest. Output: <build>/whole/<program>.log.
# Usage: tools/test_whole.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."

# One program, given its discovered-tests file: its first test's
# WORKING_DIRECTORY, ENVIRONMENT and ENVIRONMENT_MODIFICATION (set: only).
if [ "${1:-}" = --one ]; then
  tests=$2
  program=${tests%"[1]_tests.cmake"}
  name=${program##*/}
  log=$(dirname "$(dirname "$program")")/whole/$name.log
  props=$(grep -m1 '^set_tests_properties' "$tests")
  dir=$(sed -E 's/.* WORKING_DIRECTORY ([^ ]+) .*/\1/' <<<"$props")
  [ -d "$dir" ] || { echo "$name: no working folder in $tests" >&2; exit 1; }
  env=()
  while read -r kind value; do
    if [ "$kind" = ENVIRONMENT_MODIFICATION ]; then
      [[ $value == *=set:* ]] || { echo "$name: $value: only set: is understood" >&2; exit 1; }
      value=${value/=set:/=}
    fi
    env+=("$value")
  done < <(grep -oE '(ENVIRONMENT|ENVIRONMENT_MODIFICATION) \[==\[[^]]*\]==\]' <<<"$props" | sed -E 's/\[==\[(.*)\]==\]$/\1/')
  start=$SECONDS
  if (cd "$dir" && env "${env[@]}" timeout 1200 "$program") >"$log" 2>&1; then
    echo "$name whole: passed ($((SECONDS - start)) s)"
  else
    echo "$name whole: FAILED ($((SECONDS - start)) s), $log:" >&2
    grep -E '^\[  FAILED  \]' "$log" >&2 || tail -n 30 "$log" >&2
    exit 1
  fi
  exit 0
fi

build=$(realpath "${1:-build}")
mkdir -p "$build/whole"
programs=()
for tests in "$build"/tests/test_*"[1]_tests.cmake"; do
  [ -f "$tests" ] && [[ $tests != */test_play"[1]_tests.cmake" ]] && programs+=("$tests")
done
((${#programs[@]})) || { echo "no test programs in $build/tests" >&2; exit 1; }
printf '%s\0' "${programs[@]}" | xargs -0 -n 1 -P "$(nproc)" bash "$0" --one
