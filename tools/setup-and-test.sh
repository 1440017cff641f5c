#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test through CTest. Pass -DMELODRIX_TSAN=ON ... through MELODRIX_CMAKE_ARGS for other builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build="${MELODRIX_BUILD_DIR:-build-asan}"
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMELODRIX_SANITIZE=ON \
  -DMELODRIX_BUILD_BENCH=OFF ${MELODRIX_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
