#!/usr/bin/env bash
# Draws every picture of the program again (resources/res/mac, resources/res/win and
# resources/images.cmake) with the QPainter generator in tools/art/. The pictures are committed,
# so the build and the tests never run this; it needs only Qt and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${MELODRIX_ART_BUILD:-build-rel}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target melodrix_make_art --parallel 3
"$BUILD/bin/melodrix_make_art" resources
