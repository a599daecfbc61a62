#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo data folder vorn_data/
# when it is missing or older than the generator, and starts the game from
# the folder that holds vorn_data/ (extra arguments go to the game).
# The install and build output goes to build/play.log; the terminal shows one
# line per step, and the log's last lines when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
log=build/play.log
: > "$log"

step() {
  local title=$1
  shift
  echo "$title"
  if ! "$@" >> "$log" 2>&1; then
    echo "Failed. The last lines of $log:" >&2
    tail -n 20 "$log" >&2
    echo "(full log: $PWD/$log)" >&2
    exit 1
  fi
}

step "Checking packages (installing what is missing)…" ./scripts/deps.sh
step "Building (the first time takes about a minute)…" ./scripts/build.sh
generator=build/bin/vorn_datagen
# A sanitizer build's leak checker ignores what system libraries keep until exit.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
stamp=vorn_data/.generated
# The generator writes only packs and sound files: vorn_data/key.bin stays.
if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
  step "Writing demo data…" "$generator" vorn_data
  touch "$stamp"
fi
echo "Starting VORN_TRIAL"
exec build/bin/VORN_TRIAL "$@"
