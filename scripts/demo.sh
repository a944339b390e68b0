#!/usr/bin/env bash
# Builds the example programs (release), makes a synthetic photographed page
# and corrects it from its four corners.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
velmo_install_dependencies

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target make_test_page velmo_correct >/dev/null

out="$root/out"
mkdir -p "$out"
corners=$("$build/examples/make_test_page" "$out/page.png" colour)
echo "made a photographed page: $out/page.png"
echo "its corners (TL, TR, BR, BL as x y pairs): $corners"
# shellcheck disable=SC2086
"$build/examples/velmo_correct" "$out/page.png" "$out/corrected.png" $corners
