#!/usr/bin/env bash
# Fuzzes the library: builds every target in fuzz/ with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer and runs each for the given
# number of seconds (default 60), all at once, seeded from fuzz/corpus/.
# Findings land in build/fuzz/findings/. Then a ThreadSanitizer build runs
# the test of flat calls on several threads.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/deps.sh
velmo_install_dependencies

fuzzer_runtime() {
    local dir
    dir=$(clang++ -print-resource-dir 2>/dev/null) || return 1
    ls "$dir"/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
        ls "$dir"/lib/x86_64-unknown-linux-gnu/libclang_rt.fuzzer.a >/dev/null 2>&1
}
if ! command -v clang++ >/dev/null || ! fuzzer_runtime; then
    velmo_apt_install clang libclang-rt-dev
fi

jobs=$(nproc)
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DVELMO_FUZZ=ON -DVELMO_BUILD_TESTS=OFF -DVELMO_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j "$jobs"

findings="$build/findings"
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
names=()
for target in "$build"/fuzz/*_fuzz; do
    name=$(basename "$target")
    work="$build/work/$name"
    mkdir -p "$work"
    "$target" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$build/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/${names[$i]}.log" | grep -o '[0-9]*$') runs, no finding"
    else
        echo "${names[$i]}: FINDING, see $build/${names[$i]}.log and $findings/"
        failed=1
    fi
done

# Handles and corrections on several threads at once.
tsan=build/tsan
CC=clang CXX=clang++ cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" -DVELMO_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$tsan" -j "$jobs" --target registration_engines_flat_functions_threads_test
if TSAN_OPTIONS=halt_on_error=1 "$tsan"/tests/registration_engines_flat_functions_threads_test >"$tsan/threads.log" 2>&1; then
    echo "threads under ThreadSanitizer: ok"
else
    echo "threads under ThreadSanitizer: FINDING, see $tsan/threads.log"
    failed=1
fi
exit $failed
