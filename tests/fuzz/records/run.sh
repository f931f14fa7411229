#!/usr/bin/env bash
# Builds the records fuzz targets with clang's libFuzzer and runs each for a while.
#   tests/fuzz/records/run.sh [seconds-per-target]   (default 120)
# Needs clang++ with libFuzzer (Debian: clang, libclang-rt-14-dev). Crashes land in
# build-fuzz/records/crashes/; the growing corpus in build-fuzz/records/corpus/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-120}
out=${TESSALY_FUZZ_DIR:-$root/build-fuzz/records}
here=$root/tests/fuzz/records
mkdir -p "$out/crashes"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined -I"$root/src")
libs=(-lpugixml -lcrypto $(pkg-config --libs libzip))
sources=("$root"/src/records/*.cpp "$root/src/platform/Log.cpp")

for target in RecordLoadFuzz:load TextParsersFuzz:text; do
  name=${target%%:*}
  seeds=${target##*:}
  clang++ "${flags[@]}" $(pkg-config --cflags libzip) "$here/$name.cpp" "${sources[@]}" "${libs[@]}" -o "$out/$name"
  mkdir -p "$out/corpus/$seeds"
  cp -n "$here/seeds/$seeds"/* "$out/corpus/$seeds/" 2>/dev/null || true
  echo "== $name for ${seconds}s"
  "$out/$name" "$out/corpus/$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$out/crashes/$name-" -print_final_stats=1
done
