#!/usr/bin/env bash
# Runs clang-tidy over the product's sources. The release preset must have been configured.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tools -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy-16 -p build/release --quiet --extra-arg=-Wno-unknown-warning-option \
        2> >(grep -v 'warnings\? generated' >&2)
