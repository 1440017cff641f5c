#!/usr/bin/env bash
# Walks the report road through the real window: a typed folder path in "Open Music Files", a
# path that does not exist, a folder without audio, the report, Fix All with no services
# configured, the tag editor on a fresh run (a title typed), apply (the file's tags read back),
# the Edit menu, Fix All with the service unreachable, and Home after a failed save (a run opened
# from a project whose folder is gone by then).
#   tools/walk/report-road.sh [build folder] [screenshot folder]
#   WALK_ONLY=failed-save walks only the last part.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
export WALK_BUILD=${1:-$HERE/../../build-release} WALK_OUT=${2:-$HERE/../../walk-shots/report}
source "$HERE/lib.sh"
bash "$HERE/make-music.sh" "$HOME/Music" >/dev/null
walk_display
ALBUM="$HOME/Music/Alcachofa Soft"
DATA="$XDG_DATA_HOME/com.vornik.melodrix"

# Places in the main window at its first size (relative to its top left corner).
TILE_FILES="349 271"
TILE_PROJECT="790 271"
BTN_HOME="655 78"
BTN_ACTION="810 78"      # Fix All, then Apply
ROW_ARTIST="116 192"
CELL_FIRST="350 204"
EDIT_NAME="810 321"
MENU_EDIT="22 8"
MENU_SAVE_PROJECT="60 74"   # the Edit menu's third entry

open_folder() {  # the files tile, a typed path, Enter
  click $TILE_FILES
  sleep 2
  typein "$1"
  key Return
}

if [ "${WALK_ONLY:-}" != failed-save ]; then
walk_start
shot report-01-start
open_folder "$HOME/Music/No such folder"
shot report-02-missing-path-refused
key Escape
mkdir -p "$HOME/Music/Empty folder/sub"
echo notes >"$HOME/Music/Empty folder/sub/notes.txt"
open_folder "$HOME/Music/Empty folder"
sleep 4
shot report-03-folder-without-audio
click $BTN_HOME; sleep 2

open_folder "$ALBUM"
sleep 8
shot report-04-typed-folder-report
# The editor opens from a row of a fresh run; a title typed is written at apply.
click $ROW_ARTIST
click $CELL_FIRST
shot report-05-editor-open
click $EDIT_NAME
key ctrl+a
typein "Igor's Laboratory"
key Return
click $ROW_ARTIST
shot report-06-title-typed
# Fix All with no services.conf: it says so, and no congratulation.
click $BTN_ACTION
sleep 6
shot report-07-fixall-no-services
key Return
sleep 1
click $BTN_ACTION        # Apply
sleep 6
shot report-08-applied
key Return
sleep 1
ffprobe -v error -show_entries format_tags=title -of default=nw=1 "$ALBUM"/*/"04 Igor's Lab.mp3" \
  >"$WALK_OUT/report-08-title-in-file.txt" 2>&1 || true

click $MENU_EDIT
shot report-09-edit-menu
key Escape

# Fix All with the recognition service unreachable (nothing listens on the loopback port).
kill "$APP" 2>/dev/null || true; sleep 2
mkdir -p "$DATA"
printf '[recognition]\nhost=127.0.0.1\naccess_key=walk\naccess_secret=walk\n' >"$DATA/services.conf"
chmod 600 "$DATA/services.conf"
walk_start
sleep 3
shot report-10-resume-offer      # the run cut off by the kill above is offered: decline it
key Escape
sleep 1
open_folder "$ALBUM"
sleep 8
click $BTN_ACTION
sleep 20
shot report-11-fixall-unreachable
kill "$APP" 2>/dev/null || true; sleep 2
fi

# Home after a failed save: a run opened from a project whose folder is removed before Home.
# Home says the save failed, keeps the working database, and the next start offers to resume.
PROJECTS="$HOME/Projects"
mkdir -p "$PROJECTS"
rm -f "$DATA/MusicLibrary.db"
walk_start
sleep 3
open_folder "$ALBUM"
sleep 8
click $MENU_EDIT
click $MENU_SAVE_PROJECT
sleep 2
typein "$PROJECTS/album.vornikdata"
key Return
sleep 3
ls -l "$PROJECTS" >"$WALK_OUT/report-12-project-saved.txt"
click $BTN_HOME
sleep 3
click $TILE_PROJECT
sleep 2
typein "$PROJECTS/album.vornikdata"
key Return
sleep 8
shot report-12-project-opened
rm -rf "$PROJECTS"
click $BTN_HOME
sleep 2
shot report-13-home-save-failed
key Return
sleep 2
shot report-14-after-home
ls -l "$DATA" >"$WALK_OUT/report-14-working-database.txt"
kill "$APP" 2>/dev/null || true; sleep 3
ls -l "$DATA" >>"$WALK_OUT/report-14-working-database.txt"
walk_start
sleep 3
shot report-15-resume-offer
key Return
sleep 8
shot report-16-resumed
echo "screenshots in $WALK_OUT"
