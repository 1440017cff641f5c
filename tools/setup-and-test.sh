#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest; then builds again with ThreadSanitizer and runs the tests of the
# threaded components (engine, duplicate finder, library agent, pause gate, engine facade, the main
# window's runs and start-up, the program started whole, the report, Fix All, the update and
# bug-report threads with the report delivered to a real mail server, the duplicates view with its
# player and trash clearing) once more; then builds the fuzz targets with clang and runs each over
# its seed corpus plus a fixed number of new inputs. Tests start outside tools only through
# posix_spawn (tests/support/ChildProcess.h), which the thread checker survives.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMELODRIX_SANITIZE=ON \
  -DMELODRIX_BUILD_BENCH=OFF
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMELODRIX_TSAN=ON \
  -DMELODRIX_BUILD_BENCH=OFF
cmake --build build-tsan --parallel "$jobs"
ctest --test-dir build-tsan --output-on-failure --parallel "$jobs" --timeout 600 \
  -L '^(engine|twinseek|librarybridge|pausegate|link|run|report|fixall|prefs|duplicate|window|widgets)$'

bash tools/fuzz-check.sh "$jobs"
