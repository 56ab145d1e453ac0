#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail

root="$(cd "$(dirname "$0")" && pwd)"
bin="$root/build/release/bin"

"$root/scripts/install-packages.sh"
(
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release --target zorvanek zorvanek-server
) >&2

wants_local_server() {
    for argument in "$@"; do
        case "$argument" in --backend | --backend=* | -h | --help | --version) return 1 ;; esac
    done
}

server_answers() {
    (exec 3<>/dev/tcp/127.0.0.1/8470) 2>/dev/null
}

if ! wants_local_server "$@" || server_answers; then
    exec "$bin/zorvanek" "$@"
fi

# Online play needs a server. This one lasts as long as this copy of the game; further copies share it.
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
data="${XDG_DATA_HOME:-$HOME/.local/share}/zorvanek"
mkdir -p "$data"
"$bin/zorvanek-server" --listen 127.0.0.1:8470 --database "$data/server.db" >&2 &
while ! server_answers && kill -0 $! 2>/dev/null; do sleep 0.1; done

"$bin/zorvanek" "$@" &
wait $!
