#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo data folder vorn_data/
# when it is missing or older than the generator, and starts the game from
# the folder that holds vorn_data/ (extra arguments go to the game).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
generator=build/bin/vorn_datagen
stamp=vorn_data/.generated
# The generator writes only packs and sound files: vorn_data/key.bin stays.
if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
  "$generator" vorn_data
  touch "$stamp"
fi
exec build/bin/VORN_TRIAL "$@"
