#!/usr/bin/env bash
# Formats every source file, or with --check only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find src tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r -P "$(nproc)" -n 40 clang-format "${mode[@]}"
