#!/usr/bin/env bash
# Walks the duplicates road through the real window: "~/Music" with artists and albums in
# sub-folders added by a typed path, a path that does not exist refused, a Deep Scan in one go,
# the damaged copy never checked as the one to keep, Remove, then the removal undone.
#   tools/walk/duplicates-road.sh [build folder] [screenshot folder]
#   In another language (LANG=de_DE.UTF-8, WALK_RTL=1 for Arabic) the buttons whose place depends on
#   their texts' widths are given by WALK_BTN_ADD="X Y" and WALK_BOX_REMOVE="X Y" (on the screen).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
export WALK_BUILD=${1:-$HERE/../../build-release} WALK_OUT=${2:-$HERE/../../walk-shots/duplicates}
source "$HERE/lib.sh"
bash "$HERE/make-music.sh" "$HOME/Music" >/dev/null
walk_display

TILE_DUPLICATES="569 271"
BTN_ADD=${WALK_BTN_ADD:-403 423}
BTN_SCAN="840 78"
RADIO_DEEP="31 320"
BTN_ACTION="810 78"

walk_start
click $TILE_DUPLICATES
sleep 1
shot duplicates-01-page
# A typed path that does not exist is refused in the panel.
click $BTN_ADD
typein "$HOME/Music/No such folder"
key Return
shot duplicates-02-missing-path-refused
key ctrl+a
typein "$HOME/Music"
key Return
sleep 1
shot duplicates-03-music-added
click $RADIO_DEEP
click $BTN_SCAN
for i in 1 2 3; do sleep 4; shot "duplicates-04-scanning-$i"; done
sleep 30
shot duplicates-05-groups
# Remove what is checked (the damaged copy among them, the whole copy kept), then undo.
click $BTN_ACTION
sleep 3
shot duplicates-06-remove-asked
xdotool mousemove ${WALK_BOX_REMOVE:-848 516} click 1   # the question's "Remove" (the box is centred on the screen)
sleep 6
shot duplicates-07-removed
ls -R "$HOME/Pictures" >"$WALK_OUT/duplicates-07-trash.txt" 2>&1 || true
find "$HOME/Music" -name '*.mp3' -o -name '*.m4a' | sort >"$WALK_OUT/duplicates-07-music-left.txt"
# Undo the first removed copy from its row.
click 838 217
sleep 3
shot duplicates-08-undo-one
find "$HOME/Music" -name '*.mp3' -o -name '*.m4a' | sort >"$WALK_OUT/duplicates-08-music-after-undo.txt"
echo "screenshots in $WALK_OUT"
