#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail

root="$(cd "$(dirname "$0")" && pwd)"

"$root/scripts/install-packages.sh"
(
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release --target zorvanek zorvanek-server
) >&2

exec "$root/build/release/bin/zorvanek" "$@"
