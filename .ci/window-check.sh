#!/usr/bin/env bash
# Installs the release build, starts it from another folder on the current display, and gives it a nickname
# with the mouse and the keyboard.
set -euo pipefail

scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$(dirname "$0")/../build/release" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"

SDL_AUDIODRIVER=dummy prefix/bin/zorvanek --data-dir data --backend "" &
game=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvanek$')"

nickname_is_saved() { grep -qs 'Window check' data/*.json; }

# The splashes take no input, so the same gestures are made until the nickname screen is there for them.
for _ in $(seq 60); do
    kill -0 "$game"
    xdotool mousemove --window "$window" 640 360 click 1 sleep 0.2 key ctrl+a type 'Window check'
    xdotool sleep 0.2 key Return sleep 0.6
    nickname_is_saved && break
done
nickname_is_saved || { echo "The game never stored the nickname." >&2; exit 1; }

kill -TERM "$game"
wait "$game"
echo "The game took the mouse and the keyboard, and ended cleanly."
