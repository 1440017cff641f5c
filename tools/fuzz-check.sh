#!/usr/bin/env bash
# The test command's fuzz stage: builds the fuzz targets with clang (ASan, UBSan, libFuzzer)
# and runs each over its seed corpus plus a fixed number of new inputs, as a regression check.
# Any crash, leak, sanitizer report or time-out fails the stage, and so does a file-system watch
# that no longer stops a write outside the program's folders.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc)}"
# New inputs per target after its corpus: fixed, small, and fewer for the targets whose inputs
# start the engine or write music files.
declare -A runs=([fuzz_project]=40 [fuzz_tags]=200 [fuzz_mounts_affiliate]=200)
default_runs="${FUZZ_CHECK_RUNS:-1000}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
  -DMELODRIX_FUZZ=ON -DBUILD_TESTING=OFF -DMELODRIX_BUILD_BENCH=OFF
cmake --build build-fuzz --target melodrix_fuzz --parallel "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export MELODRIX_FUZZ_TMP="$scratch"
failed=0
for dict in fuzz/*.dict; do
  target="$(basename "$dict" .dict)"
  mkdir -p "$scratch/$target"
  corpus_count="$(ls "fuzz/corpus/$target" | wc -l)"
  total=$(( corpus_count + ${runs[$target]:-$default_runs} ))
  # -seed fixed: the same inputs on every run; the tree's corpus is only read.
  if "build-fuzz/bin/$target" -runs="$total" -seed=1 -timeout=20 -rss_limit_mb=2560 \
      -max_len=16384 -print_final_stats=1 -dict="$dict" -artifact_prefix="$scratch/" \
      "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" \
      | grep -o '[0-9]*$' || echo '?') inputs, no finding"
  else
    echo "fuzz $target: FAILED"
    tail -n 60 "$scratch/$target.log"
    failed=1
  fi
done
# The saved-project target's watch must stop a write outside the program's folders.
if (MELODRIX_FUZZ_WATCH_SELFTEST=1 build-fuzz/bin/fuzz_project -runs=0 >"$scratch/watch.log" 2>&1) 2>/dev/null \
    || ! grep -q "^fswatch: open outside the program's folders" "$scratch/watch.log"; then
  echo "fuzz_project: the file-system watch did not stop a write outside the program's folders"
  failed=1
fi
exit "$failed"
