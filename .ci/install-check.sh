#!/usr/bin/env bash
# Installs the release build for a new user, starts it from another folder with no server running, and opens
# Online Play with the mouse and the keyboard. The installed game must start its own server, keep its files out of
# the player's data folder, and leave no server behind once it has ended.
set -euo pipefail

build="$(cd "$(dirname "$0")/../build/release" && pwd)"
scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME="$scratch/home"
unset XDG_DATA_HOME
prefix="$HOME/.local"
data="$prefix/share/zorvanek"
save="$data/Zorvanek_Save_Data.json"
mkdir -p "$HOME" "$scratch/elsewhere"

fail() {
    echo "$1" >&2
    [ -s "$scratch/stderr" ] && sed 's/^/  the game: /' "$scratch/stderr" >&2
    exit 1
}
server_answers() { (exec 3<>/dev/tcp/127.0.0.1/8470) 2>/dev/null; }
servers_left() { pgrep -f "^$prefix/bin/zorvanek-server" >/dev/null; }

server_answers && fail "Something holds 127.0.0.1:8470 already, so the game's own server cannot be checked."
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -d "$prefix/share/games/zorvanek" ] || fail "The assets are not in share/games/zorvanek."
[ ! -e "$data" ] || fail "The installation put files in the save folder: $(ls -A "$data")"

cd "$scratch/elsewhere"
SDL_AUDIODRIVER=dummy "$prefix/bin/zorvanek" 2>"$scratch/stderr" &
game=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvanek$')"

# The splashes take no input, so each gesture is made until what it leads to is there. The points are those of
# the nickname field, Multiplayer and Online Play at the 1280x720 layout.
nickname_is_saved() { grep -qs 'Install check' "$save"; }
for _ in $(seq 60); do
    kill -0 "$game"
    xdotool mousemove --window "$window" 640 360 click 1 sleep 0.2 key ctrl+a type 'Install check'
    xdotool sleep 0.2 key Return sleep 0.6
    nickname_is_saved && break
done
nickname_is_saved || fail "The game never stored the nickname."

# The hub stores the limits of online matches as it opens; the offline notice stores nothing.
hub_is_open() { grep -qs '"GameLength"' "$save"; }
for _ in $(seq 30); do
    kill -0 "$game"
    xdotool mousemove --window "$window" 640 590 click 1 sleep 1.5
    hub_is_open && break
    xdotool mousemove --window "$window" 640 666 click 1 sleep 1.5
done
hub_is_open || fail "Online Play never opened the online hub."
[ -s "$data/server.db" ] || fail "The game's server keeps no database in the save folder."

installed="$(cd "$prefix/share/games/zorvanek" && ls -A)"
shared="$(comm -12 <(echo "$installed" | sort) <(ls -A "$data" | sort))"
[ -z "$shared" ] || fail "The save folder holds installed files: $shared"

kill -TERM "$game"
wait "$game" || fail "The game did not end cleanly."
for _ in $(seq 300); do
    servers_left || break
    sleep 0.1
done
servers_left && fail "A zorvanek-server was still running 30 s after the game had ended."
grep -q 'offline' "$scratch/stderr" && fail "The game said it played offline."
echo "The installed game started its own server, reached the online hub and left no server behind."
