#!/usr/bin/env bash
# Compares the dynamic symbols that libvelmo.so defines with the committed
# list tests/exported_symbols.txt, so that an accidental export (or a lost
# one) shows as a diff.
#
# The list holds demangled names (nm -D --defined-only -C), one symbol per
# line, sorted in the C locale; a constructor or destructor appears once per
# variant the compiler emits. After adding or removing a public class or flat
# function, rebuild the release library and run with --update, then commit
# the list with the change.
#
#   scripts/check_exports.sh build/release/libvelmo.so [--update]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
library=${1:?usage: check_exports.sh LIBRARY [--update]}
list="$root/tests/exported_symbols.txt"

exported=$(nm -D --defined-only -C --format=just-symbols "$library" | LC_ALL=C sort)
if [ "${2:-}" = "--update" ]; then
    printf '%s\n' "$exported" >"$list"
    echo "exported symbols written to $list"
    exit 0
fi
if ! diff -u "$list" <(printf '%s\n' "$exported"); then
    echo "libvelmo.so exports differ from tests/exported_symbols.txt (+ exported now, - listed);" \
        "see scripts/check_exports.sh" >&2
    exit 1
fi
echo "exported symbols: ok"
