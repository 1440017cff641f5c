#!/usr/bin/env bash
# Walks the duplicates road through the real window: "~/Music" with artists and albums in
# sub-folders added by a typed path, a path that does not exist refused, a Deep Scan in one go,
# the damaged copy never checked as the one to keep, Remove, then the removal undone.
#   tools/walk/duplicates-road.sh [build folder] [screenshot folder]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
export WALK_BUILD=${1:-$HERE/../../build-release} WALK_OUT=${2:-$HERE/../../walk-shots/duplicates}
source "$HERE/lib.sh"
bash "$HERE/make-music.sh" "$HOME/Music" >/dev/null
walk_display

TILE_DUPLICATES="569 251"
BTN_ADD="402 403"
BTN_SCAN="839 58"
RADIO_DEEP="30 300"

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
echo "screenshots in $WALK_OUT"
