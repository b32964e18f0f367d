#!/usr/bin/env bash
# Plays many whole games with a monkey (random clicks and keys among correct
# play, odd names, files that are no pictures) against the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, to find crashes, hangs
# and miscounts that the fixed tests miss.
#
#   tools/monkey.sh [N] [--jobs J]   N games with random seeds (20 unless given), J at a time
#   tools/monkey.sh --seed S         the game of seed S again, with every step shown
#
# Prints each game's seed and outcome and "N passed, M failed"; screenshots
# and logs of failing games go to build-monkey-asan/monkey-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

games=20
jobs=$(nproc)
seed=
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=${2:?--seed needs a number}; shift 2 ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    [0-9]*) games=$1; shift ;;
    *) echo "usage: tools/monkey.sh [N] [--jobs J] | --seed S" >&2; exit 2 ;;
  esac
done

tools/setup-debian.sh --tests

# As in tools/test.sh: leak reports on, only the named leaks of system
# libraries suppressed.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=86
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
cmake -S . -B build-monkey-asan -DCMAKE_BUILD_TYPE=Debug -DPLIMBARO_SANITIZE=ON >/dev/null
cmake --build build-monkey-asan -j"$(nproc)" --target monkey >/dev/null

monkey=build-monkey-asan/tests/monkey/monkey
if [ -n "$seed" ]; then
  exec "$monkey" --seed "$seed"
fi
exec "$monkey" --random "$games" --jobs "$jobs"
