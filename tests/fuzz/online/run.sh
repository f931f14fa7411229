#!/usr/bin/env bash
# Builds the online fuzz targets with clang's libFuzzer and runs each for a while.
#   tests/fuzz/online/run.sh [seconds-per-target]   (default 120)
# Needs clang++ with libFuzzer (Debian: clang, libclang-rt-14-dev). Crashes land in
# build-fuzz/online/crashes/; the growing corpus in build-fuzz/online/corpus/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-120}
out=${TESSALY_FUZZ_DIR:-$root/build-fuzz/online}
here=$root/tests/fuzz/online
mkdir -p "$out/crashes"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined -I"$root/src")
libs=(-lpugixml -lcrypto $(pkg-config --libs libzip libpng))
sources=("$root"/src/records/*.cpp "$root/src/platform/Log.cpp" "$root/src/dealtext/DealTextReader.cpp"
  "$root/src/online/ServerConfigData.cpp" "$root/src/online/DealAnswer.cpp" "$root/src/resources/PngReader.cpp")

for target in ServerConfigFuzz:config DealAnswerFuzz:deal PackageFuzz:package; do
  name=${target%%:*}
  seeds=${target##*:}
  clang++ "${flags[@]}" $(pkg-config --cflags libzip libpng) "$here/$name.cpp" "${sources[@]}" "${libs[@]}" \
    -o "$out/$name"
  mkdir -p "$out/corpus/$seeds"
  cp -n "$here/seeds/$seeds"/* "$out/corpus/$seeds/" 2>/dev/null || true
  echo "== $name for ${seconds}s"
  "$out/$name" "$out/corpus/$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$out/crashes/$name-" -print_final_stats=1
done
