#!/usr/bin/env bash
# Builds and runs every screenshot program (each window built so far, in all eight languages)
# and draws the contact sheet of every picture in the resource module, all into one folder.
#   tools/screenshots.sh [build folder]      (default build-rel; pictures in <build>/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-rel}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target screenshots --parallel 3
OUT="$BUILD/screenshots"
rm -rf "$OUT"
mkdir -p "$OUT"
export QT_QPA_PLATFORM=offscreen
"$BUILD/bin/melodrix_contact_sheet" "$OUT/resources.png"
while IFS= read -r program; do
  [ -n "$program" ] && "$program" "$OUT" >/dev/null
done < "$BUILD/screenshots.list"
echo "$(find "$OUT" -name '*.png' | wc -l) pictures in $OUT"
