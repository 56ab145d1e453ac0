#!/usr/bin/env bash
# Prints every figure of docs/figures.md. Run it on a machine that is otherwise idle; it takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zorvanek-bench zorvanek-load

build/release/bin/zorvanek-bench
build/release/bin/zorvanek-load
scripts/frame-cost.sh
