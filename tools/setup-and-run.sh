#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and starts Melodrix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMELODRIX_BUILD_BENCH=OFF
cmake --build build-release --parallel "$(nproc)"
exec build-release/bin/melodrix "$@"
