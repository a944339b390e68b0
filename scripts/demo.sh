#!/usr/bin/env bash
# Builds the example programs (release), makes a synthetic photographed page,
# finds its corners with the default corner search and prints them beside
# the true ones, then corrects the page from its four corners.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
velmo_install_dependencies

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target make_test_page velmo_find_corners velmo_correct >/dev/null

out="$root/out"
mkdir -p "$out"
corners=$("$build/examples/make_test_page" "$out/page.png" colour)
echo "made a photographed page: $out/page.png"
echo "its corners (TL, TR, BR, BL as x y pairs): $corners"

found=$("$build/examples/velmo_find_corners" "$out/page.png")
echo "velmo_find_corners: $found"
code=$(sed -E 's/.*"code": (-?[0-9]+).*/\1/' <<<"$found")
read -r -a truth <<<"$corners"
read -r -a xy <<<"$(sed -E 's/.*"corners": \[\[(.*)\]\].*/\1/; s/\], \[/ /g; s/,//g' <<<"$found")"
names=(top-left top-right bottom-right bottom-left)
printf '%-13s %-11s %s\n' corner true found
for i in 0 1 2 3; do
    printf '%-13s %-11s %s\n' "${names[i]}" "${truth[2 * i]} ${truth[2 * i + 1]}" "${xy[2 * i]} ${xy[2 * i + 1]}"
done
if [ "$code" != 1 ]; then
    echo "the corner search did not find the page (code $code)" >&2
    exit 1
fi

# shellcheck disable=SC2086
"$build/examples/velmo_correct" "$out/page.png" "$out/corrected.png" $corners
