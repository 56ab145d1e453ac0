#!/usr/bin/env bash
# Builds the fuzz targets and runs them side by side: fuzz.sh [SECONDS [TARGET...]], 20 s each and all of them
# by default. Each run starts from the target's seeds in fuzz/corpus; what it finds, the inputs it adds and its
# log stay in build/fuzz/runs/TARGET. A run that finds a fault fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls fuzz/corpus)

scripts/install-packages.sh clang-16 libclang-rt-16-dev llvm
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Reports name the lines of the sources.
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer

# The save store and the database sync each write, which costs nothing in memory.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

declare -A runs
for target in "${targets[@]}"; do
    run="build/fuzz/runs/$target"
    rm -rf "$run" && mkdir -p "$run/added"
    build/fuzz/bin/"fuzz-$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$run/" "$run/added" "fuzz/corpus/$target" >"$run/log" 2>&1 &
    runs[$target]=$!
done

failed=()
for target in "${targets[@]}"; do
    if wait "${runs[$target]}"; then
        printf '%-20s %s\n' "$target" "$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
            "build/fuzz/runs/$target/log" | grep -o '[0-9]*$') runs, nothing found"
    else
        failed+=("$target")
        echo "== $target found a fault (build/fuzz/runs/$target):"
        tail -n 60 "build/fuzz/runs/$target/log"
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Faults found by: ${failed[*]}" >&2; exit 1; }
