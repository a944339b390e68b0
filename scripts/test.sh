#!/usr/bin/env bash
# Builds the library and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test; then checks that a release
# build exports exactly the listed symbols, that its benchmarks run, that it
# installs, and that a small program builds against the installed tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
velmo_install_dependencies

jobs=$(nproc)
build=build/sanitize
# Line tables (-g1) are all the sanitizers' reports need.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DVELMO_SANITIZE=ON -DVELMO_WERROR=ON -DVELMO_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600

release=build/release
prefix="$root/build/install"
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_WERROR=ON \
    -DVELMO_BUILD_TESTS=OFF -DVELMO_BUILD_BENCH=ON -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build "$release" -j "$jobs"
scripts/check_exports.sh "$release/libvelmo.so"
# One short pass of every benchmark, so they keep running; timings belong elsewhere.
for bench in "$release"/bench/*_bench; do
    "$bench" --benchmark_min_time=0.01 >/dev/null 2>&1 || { echo "benchmark failed: $bench"; exit 1; }
done
echo "benchmarks ran: ok"
rm -rf "$prefix"
cmake --install "$release" >/dev/null
consumer=build/consumer
rm -rf "$consumer"
cmake -S tests/consumer -B "$consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$consumer"
LD_LIBRARY_PATH="$prefix/lib" "$consumer/velmo_consumer"
echo "installed consumer: ok"
