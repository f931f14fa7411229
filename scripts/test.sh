#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, ending with CTest's summary. Warnings in our own
# code are errors here. The optimised Release configuration is built too (into build/release,
# or $TESSALY_RELEASE_BUILD_DIR), because -O3 brings warnings of its own; its tests are not run
# a second time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSALY_BUILD_DIR:-$root/build}
release=${TESSALY_RELEASE_BUILD_DIR:-$build/release}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DTESSALY_WARNINGS_AS_ERRORS=ON
TESSALY_BUILD_DIR=$release CMAKE_BUILD_TYPE=Release "$root/scripts/build.sh" -DTESSALY_WARNINGS_AS_ERRORS=ON
cd "$build"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
