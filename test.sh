#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs all tests. Arguments go to ctest. The tests also
# need nginx, which the game does not: one of them runs the server behind the proxy configuration that it ships.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh nginx
cmake --preset debug
cmake --build --preset debug
ctest --preset debug -j "$(nproc)" "$@"
