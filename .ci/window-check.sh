#!/usr/bin/env bash
# Installs the release build and starts it from another folder on the current display, as a player does, with a
# server that never says that it listens, and gives it a nickname with the mouse and the keyboard: clicks into the
# field, on its hint and beside it, then types. The save and the server's files share the player's data folder
# meanwhile. The window must show a picture at once, the stored nickname must be exactly what was typed, and the
# server must be gone once the game has ended.
set -euo pipefail

readonly NICKNAME='Window check'
readonly PATIENCE=180  # seconds for each step, however busy the machine
# Seconds from the start of the process to its first picture. That takes about half a second on an idle machine and
# two with every core busy and the game held to two of them, while a start that waited for the server would stay
# black for the 15 s that the game gives it: the bound leaves a busy machine room and lets no such wait pass.
readonly FIRST_PICTURE_LIMIT=5

# The game starts a server of its own only where nothing answers on its port, which other checks use for a while.
for _ in $(seq "$PATIENCE"); do
    (exec 3<>/dev/tcp/127.0.0.1/8470) 2>/dev/null || break
    sleep 1
done
if (exec 3<>/dev/tcp/127.0.0.1/8470) 2>/dev/null; then
    echo "Something has held 127.0.0.1:8470 for $PATIENCE s, so the game would not start a server of its own." >&2
    exit 1
fi
scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME="$scratch/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
cmake --install "$(dirname "$0")/../build/release" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"
printf '#!/bin/sh\necho $$ >"%s"\nexec sleep 600\n' "$scratch/server.pid" >prefix/bin/zorvanek-server
chmod +x prefix/bin/zorvanek-server

SDL_AUDIODRIVER=dummy prefix/bin/zorvanek &
game=$!
started="$(awk -v ticks="$(getconf CLK_TCK)" '{ print $22 / ticks }' "/proc/$game/stat")"
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvanek$')"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH and HEIGHT

# Runs the command until it succeeds, while the game runs, for PATIENCE seconds at most.
await() {
    local what="$1" deadline=$((SECONDS + PATIENCE))
    shift
    until "$@" >/dev/null; do
        kill -0 "$game" 2>/dev/null || { echo "The game ended while waiting for $what." >&2; exit 1; }
        ((SECONDS < deadline)) || { echo "Waited $PATIENCE s in vain for $what." >&2; exit 1; }
        sleep 0.2
    done
}

# By the kernel's clock, which also dates the start of each process.
seconds_since_start() { awk -v started="$started" '{ print $1 - started }' /proc/uptime; }

# The first picture is the stage's colour, a dark blue, where a window that nothing has been drawn in is black.
blue_in_corner() {
    import -window "$window" -crop 64x64+0+0 png:- 2>/dev/null | identify -format '%[fx:int(1000*mean.b)]' - 2>/dev/null
}
until (($(blue_in_corner || echo 0) > 50)); do
    kill -0 "$game" 2>/dev/null || { echo "The game ended before its first picture." >&2; exit 1; }
    if awk -v now="$(seconds_since_start)" -v limit="$FIRST_PICTURE_LIMIT" 'BEGIN { exit !(now > limit) }'; then
        echo "The window was still black $FIRST_PICTURE_LIMIT s after the start." >&2
        exit 1
    fi
done
first_picture="$(seconds_since_start)"

# How bright the top of the window is, in thousandths.
brightness() {
    import -window "$window" -crop "${WIDTH}x$((HEIGHT / 20))+0+0" png:- 2>/dev/null |
        identify -format '%[fx:int(1000*mean)]' - 2>/dev/null
}

# The splashes take no input. On a first start the nickname screen follows them, and it dims everything
# under it as it fades in; its field has the keyboard from the start.
brightest=0
nickname_screen_is_up() {
    local now
    now="$(brightness)" || return 1
    ((now > brightest)) && brightest=$now
    ((brightest > 0 && 3 * now < brightest))
}
await "the nickname screen" nickname_screen_is_up

# The field lies across the middle of the window, its hint at its left. Places are in thousandths.
for x in 450 308 650; do  # on the hint, before it, behind it
    xdotool mousemove --window "$window" $((WIDTH * x / 1000)) $((HEIGHT * 515 / 1000)) click 1
done
xdotool type "$NICKNAME"
xdotool key Return

save="$HOME/.local/share/zorvanek/Zorvanek_Save_Data.json"
stored_nickname() { jq -er '.sOnlineNickname // empty' "$save" 2>/dev/null; }
await "the nickname to be stored" stored_nickname
if [ "$(stored_nickname)" != "$NICKNAME" ]; then
    echo "The game stored the nickname \"$(stored_nickname)\" for \"$NICKNAME\"." >&2
    exit 1
fi

kill -TERM "$game"
wait "$game"
[ -s server.pid ] || { echo "The game did not start its server." >&2; exit 1; }
if kill -0 "$(cat server.pid)" 2>/dev/null; then
    echo "The server that never said that it listens outlived the game." >&2
    exit 1
fi
echo "The game showed its first picture $first_picture s after its start while its server hung, took the mouse" \
    "and the keyboard, kept the nickname as typed, and ended cleanly, its server with it."
