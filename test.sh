#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs all tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug -j "$(nproc)" "$@"
