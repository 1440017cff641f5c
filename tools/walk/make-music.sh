#!/usr/bin/env bash
# Makes the music collection the road walks use, in the folder given:
#   <dir>/Artist/Album/NN Title.mp3 (tagged, some with covers, some without artist or album),
#   a few .m4a files, and copies that a duplicate scan must sort out: a re-encode at a lower
#   bitrate, a mono copy, a quieter copy, a renamed copy, an excerpt and a truncated file whose
#   header still claims the whole length.
# The recordings are the soundtrack of Debian's drascula-music package (freely redistributable)
# when it is installed; otherwise FFmpeg makes tone sequences in their place.
set -euo pipefail
OUT=${1:?folder}
mkdir -p "$OUT"
SRC=/usr/share/scummvm/drascula/audio
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

source_audio() {  # $1 index -> a wav in $TMP
  local i=$1 wav="$TMP/src$1.wav"
  if [ -f "$SRC/track$i.ogg" ]; then
    ffmpeg -v error -y -i "$SRC/track$i.ogg" -t 150 -ac 2 -ar 44100 "$wav"
  else
    ffmpeg -v error -y -f lavfi -i "sine=frequency=$((200 + i * 37)):duration=90" \
      -f lavfi -i "anoisesrc=d=90:a=0.05:seed=$i" -filter_complex amix=inputs=2 -ac 2 -ar 44100 "$wav"
  fi
  echo "$wav"
}

cover() {  # $1 index -> a jpeg in $TMP
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=300x300:rate=1" -frames:v 1 \
    -vf "hue=h=$(( $1 * 40 ))" "$TMP/cover$1.jpg"
  echo "$TMP/cover$1.jpg"
}

mp3() {  # wav out title artist album year genre [cover] [bitrate]
  local wav=$1 out=$2 title=$3 artist=$4 album=$5 year=$6 genre=$7 art=${8:-} br=${9:-192k}
  mkdir -p "$(dirname "$out")"
  local meta=(-id3v2_version 3)
  [ -n "$title" ] && meta+=(-metadata "title=$title")
  [ -n "$artist" ] && meta+=(-metadata "artist=$artist")
  [ -n "$album" ] && meta+=(-metadata "album=$album")
  [ -n "$year" ] && meta+=(-metadata "date=$year")
  [ -n "$genre" ] && meta+=(-metadata "genre=$genre")
  if [ -n "$art" ]; then
    ffmpeg -v error -y -i "$wav" -i "$art" -map 0:a -map 1:v -c:a libmp3lame -b:a "$br" -c:v mjpeg \
      -disposition:v attached_pic "${meta[@]}" "$out"
  else
    ffmpeg -v error -y -i "$wav" -map 0:a -c:a libmp3lame -b:a "$br" "${meta[@]}" "$out"
  fi
}

ARTIST="Alcachofa Soft"
ALBUM="Drascula: The Vampire Strikes Back"
titles=("Opening" "The Inn" "Castle Gate" "Igor's Lab" "Night Walk" "The Crypt" "Finale" "Credits")
for i in 1 2 3 4 5 6 7 8; do
  wav=$(source_audio "$i")
  t=${titles[$((i - 1))]}
  n=$(printf '%02d' "$i")
  case $i in
    1|2) mp3 "$wav" "$OUT/$ARTIST/$ALBUM/$n $t.mp3" "$t" "$ARTIST" "$ALBUM" 1996 Soundtrack "$(cover "$i")" ;;
    3)   mp3 "$wav" "$OUT/$ARTIST/$ALBUM/$n $t.mp3" "$t" "$ARTIST" "" 1996 Soundtrack ;;            # no album, no cover
    4)   mp3 "$wav" "$OUT/$ARTIST/$ALBUM/$n $t.mp3" "$t" "" "$ALBUM" "" "" ;;                       # no artist
    5)   mp3 "$wav" "$OUT/Unsorted/track05.mp3" "" "" "" "" "" ;;                                    # nothing
    6)   mp3 "$wav" "$OUT/$ARTIST/$ALBUM/$n $t.mp3" "$t" "$ARTIST" "$ALBUM" 1996 "" ;;             # no cover
    7)   mkdir -p "$OUT/Unsorted"
         ffmpeg -v error -y -i "$wav" -c:a aac -b:a 160k -metadata "title=$t" -metadata "artist=$ARTIST" \
           "$OUT/Unsorted/$n $t.m4a" ;;                                                             # m4a, no album
    8)   ffmpeg -v error -y -i "$wav" -i "$(cover 8)" -map 0:a -map 1:v -c:a aac -b:a 160k -c:v mjpeg \
           -disposition:v attached_pic -metadata "title=$t" -metadata "artist=$ARTIST" \
           -metadata "album=$ALBUM" "$OUT/$ARTIST/$ALBUM/$n $t.m4a" ;;
  esac
done

# Copies for the duplicate scan, of track 1 ("Opening").
wav1=$(source_audio 1)
D="$OUT/Copies"
mp3 "$wav1" "$D/Opening (128k).mp3" "Opening" "$ARTIST" "$ALBUM" 1996 Soundtrack "" 128k
ffmpeg -v error -y -i "$wav1" -ac 1 -c:a libmp3lame -b:a 96k -metadata title=Opening "$D/Opening (mono).mp3"
ffmpeg -v error -y -i "$wav1" -af volume=-9dB -c:a libmp3lame -b:a 192k -metadata title=Opening "$D/Opening (quiet).mp3"
cp "$OUT/$ARTIST/$ALBUM/01 Opening.mp3" "$D/Opening - copy.mp3"
ffmpeg -v error -y -i "$wav1" -t 40 -c:a libmp3lame -b:a 192k -metadata title=Opening "$D/Opening (excerpt).mp3"
# Truncated: the first 200 kB of a whole 192 kb/s encode; its header still claims the full length.
mp3 "$wav1" "$TMP/whole.mp3" "Opening" "$ARTIST" "$ALBUM" 1996 Soundtrack "" 192k
head -c 200000 "$TMP/whole.mp3" > "$D/Opening (damaged).mp3"
# A hidden folder and a symbolic link to a folder: neither is walked.
mkdir -p "$OUT/.hidden"
cp "$OUT/Unsorted/track05.mp3" "$OUT/.hidden/"
ln -sfn "$OUT/$ARTIST" "$OUT/Link to artist"
echo "$(find "$OUT" -type f | wc -l) files in $OUT"
