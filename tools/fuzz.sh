#!/usr/bin/env bash
# Runs one fuzz target for a while: tools/fuzz.sh TARGET SECONDS [JOBS]
# Builds the clang fuzz tree (build-fuzz) when needed. New inputs go to build-fuzz/corpus/TARGET
# (the seed corpus in the tree is only read); crashes, leaks and time-outs are written to
# build-fuzz/findings/TARGET/. Ends with libFuzzer's figures (executions, coverage).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: tools/fuzz.sh TARGET SECONDS}"
seconds="${2:?usage: tools/fuzz.sh TARGET SECONDS}"
[ -f "fuzz/$target.dict" ] || { echo "no fuzz target $target" >&2; exit 2; }

if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
    -DMELODRIX_FUZZ=ON -DBUILD_TESTING=OFF -DMELODRIX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz --target "$target" --parallel "${FUZZ_BUILD_JOBS:-3}"

work="build-fuzz/corpus/$target"
findings="build-fuzz/findings/$target"
mkdir -p "$work" "$findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
  -max_len=65536 -print_final_stats=1 -dict="fuzz/$target.dict" \
  -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target"
