#!/usr/bin/env bash
# Builds the benchmarks in release, with the side-by-side benchmarks against
# OpenCV, and prints their table. OpenCV is installed here only: the library,
# its tests and scripts/test.sh never need it.
#
#   scripts/bench.sh [--filter TEXT] [--seconds S]   (passed to the table)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
velmo_install_dependencies
velmo_install_packages libopencv-dev

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_BUILD_TESTS=OFF \
    -DVELMO_BUILD_EXAMPLES=OFF -DVELMO_BUILD_BENCH=ON -DVELMO_BUILD_PEERS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmo_opencv_peers
echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
"$build/bench/peers/velmo_opencv_peers" "$@"
