#!/usr/bin/env bash
# Builds and runs every screenshot program (each window built so far, in all eight languages)
# and draws the contact sheet of every picture in the resource module, all into one folder.
#   tools/screenshots.sh [build folder]      (default build-rel; pictures in <build>/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-rel}
if [ -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" >/dev/null            # an existing tree keeps its own settings
else
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --target screenshots --parallel 3
OUT="$BUILD/screenshots"
rm -rf "$OUT"
mkdir -p "$OUT"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0   # a sanitizer tree's programs end without a leak report
"$BUILD/bin/melodrix_contact_sheet" "$OUT/resources.png"
while IFS= read -r program; do
  [ -n "$program" ] && "$program" "$OUT" >/dev/null
done < "$BUILD/screenshots.list"
echo "$(find "$OUT" -name '*.png' | wc -l) pictures in $OUT"
