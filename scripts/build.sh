#!/usr/bin/env bash
# Configures and builds into build/ (extra arguments go to cmake; VORN_JOBS
# limits the parallel jobs, default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"${VORN_JOBS:-$(nproc)}"
