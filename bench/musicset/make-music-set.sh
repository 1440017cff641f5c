#!/bin/bash
# Builds a benchmark set of real music from Debian's free music packages: COUNT MP3 files of 3 to
# 4 minutes in OUTDIR, named t00000.mp3 ... in a fixed order, so the first n files of a set are the
# set of size n. The packages hold about 80 minutes of music, far too little for 2,000 distinct
# tracks, so tracks are derived: each source is pitch-shifted (whole semitones), sped up or slowed
# down, or reversed, which Chromaprint sees as different music. Every 20th file (5 %) is a true
# duplicate: an earlier file of the set re-encoded at another bit rate. duplicates.txt lists the
# pairs. Files already present are kept, so an interrupted run resumes.
#
# Usage: make-music-set.sh OUTDIR COUNT   (JOBS=n parallel encoders, default 3; MUSIC_DIR=dir takes
# the ogg/mp3/flac files of dir as the sources instead of the packages)
set -euo pipefail
out=${1:?usage: make-music-set.sh OUTDIR COUNT}
count=${2:?usage: make-music-set.sh OUTDIR COUNT}
jobs=${JOBS:-3}
packages="singularity-music asc-music"

if [[ -z ${MUSIC_DIR:-} ]]; then
  for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "missing music package $p: apt-get install $packages (or set MUSIC_DIR)" >&2
      exit 2
    fi
  done
fi
command -v ffmpeg >/dev/null || { echo "ffmpeg is needed" >&2; exit 2; }
mkdir -p "$out"

if [[ -n ${MUSIC_DIR:-} ]]; then
  mapfile -t sources < <(find "$(realpath "$MUSIC_DIR")" -maxdepth 1 -type f \
    \( -name '*.ogg' -o -name '*.mp3' -o -name '*.flac' \) | sort)
else
  mapfile -t sources < <(dpkg -L $packages | grep -E '\.(ogg|mp3|flac)$' | sort)
fi
nsrc=${#sources[@]}
(( nsrc > 0 )) || { echo "no music found in ${MUSIC_DIR:-$packages}" >&2; exit 2; }

# Variation v of a source: pitch in semitones, tempo factor, reversed or not. v = 0 is the source.
pitches=(0 3 -4 7 -2 5 -6 2 -5 4 -3 6 -1 1 -7)
tempos=(1.00 0.85 1.15 0.72 1.32)
variation() {
  local v=$1
  local np=${#pitches[@]} nt=${#tempos[@]}
  echo "${pitches[$(( v % np ))]} ${tempos[$(( (v / np) % nt ))]} $(( (v / (np * nt)) % 2 ))"
}

jobfile=$(mktemp)
trap 'rm -f "$jobfile"' EXIT
: > "$out/duplicates.txt"
for (( i = 0; i < count; i++ )); do
  name=$(printf 't%05d.mp3' "$i")
  if (( i % 20 == 19 && i >= 7 )); then
    orig=$(printf 't%05d.mp3' $(( i - 7 )))
    echo "$orig $name" >> "$out/duplicates.txt"
    printf 'dup\t%s\t%s\n' "$orig" "$name" >> "$jobfile"
    continue
  fi
  # Distinct tracks: the index without the duplicate slots picks source and variation.
  d=$(( i - i / 20 ))
  read -r semis tempo rev < <(variation $(( d / nsrc )))
  secs=$(( 180 + (i * 37) % 61 ))
  printf 'new\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "${sources[$(( d % nsrc ))]}" "$semis" "$tempo" \
    "$rev" "$secs" >> "$jobfile"
done

make_one() {
  IFS=$'\t' read -r kind a b c d e f <<<"$1"
  cd "$OUT"
  # A file takes its name only once its encoder ended well: a stopped encoder's part stays behind.
  if [[ $kind == new ]]; then
    [[ -s $a ]] && return 0
    local ratio filter
    ratio=$(awk -v s="$c" 'BEGIN { printf "%.6f", 2 ^ (s / 12) }')
    # atempo takes 0.5 to 100: a slower factor is split into two equal steps.
    filter="aresample=44100,asetrate=44100*$ratio,aresample=44100,$(awk -v t="$d" -v r="$ratio" \
      'BEGIN { f = t / r; if (f < 0.5) printf "atempo=%.6f,atempo=%.6f", sqrt(f), sqrt(f);
               else printf "atempo=%.6f", f }')"
    # The source loops without end, so the track is cut inside the filter chain: a reversal
    # buffers what reaches it, and must see only the track's own length.
    filter="$filter,atrim=end=$f"
    [[ $e == 1 ]] && filter="$filter,areverse"
    ffmpeg -nostdin -v error -y -stream_loop -1 -i "$b" -t "$f" -af "$filter" -ac 2 \
      -c:a libmp3lame -b:a 192k -compression_level 9 -map_metadata -1 \
      "$a.part.mp3" && mv "$a.part.mp3" "$a"
  else
    [[ -s $b ]] && return 0
    while [[ ! -s $a ]]; do sleep 1; done  # the original is made by another job
    ffmpeg -nostdin -v error -y -i "$a" -c:a libmp3lame -b:a 128k -compression_level 9 \
      -map_metadata -1 "$b.part.mp3" && mv "$b.part.mp3" "$b"
  fi
}
export -f make_one
export OUT=$out
# Originals first, then the duplicates, so no job waits long for its original.
{ grep '^new' "$jobfile"; grep '^dup' "$jobfile" || true; } | tr '\n' '\0' \
  | xargs -0 -P "$jobs" -I{} bash -c 'make_one "$1"' _ {}
echo "$count files in $out"
