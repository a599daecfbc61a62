#!/usr/bin/env bash
# Runs one libFuzzer target for SECONDS seconds (default 30), or every target
# one after the other with "all". The targets are built with clang into
# build-fuzz/ and start from their seed folder tests/fuzz/seeds/TARGET/;
# what they find goes to build-fuzz/findings/TARGET/.
#   scripts/fuzz.sh pack_decoder 60
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(pack_decoder key_file sound_file)
usage="usage: scripts/fuzz.sh TARGET|all [SECONDS]   (targets: ${targets[*]})"
target=${1:?$usage}
seconds=${2:-30}
if [ "$target" = all ]; then
  chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $target "* ]]; then
  chosen=("$target")
else
  echo "$usage" >&2
  exit 2
fi
./scripts/deps.sh fuzz
jobs=${VORN_JOBS:-$(nproc)}
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORN_FUZZ=ON -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCH=OFF > /dev/null
fi
cmake --build build-fuzz -j"$jobs" --target "${chosen[@]/#/fuzz_}"
# The leak checker ignores what system libraries lose, as in the test runs.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
for t in "${chosen[@]}"; do
  corpus=build-fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  echo "Fuzzing $t for $seconds s"
  # The targets' own output (the game's message boxes) is dropped; libFuzzer
  # and the sanitizers still report on the terminal.
  build-fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "tests/fuzz/seeds/$t"
done
