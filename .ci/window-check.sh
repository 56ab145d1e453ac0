#!/usr/bin/env bash
# Installs the release build, starts it from another folder on the current display, and gives it a nickname
# with the mouse and the keyboard: clicks into the field, on its hint and beside it, then types. The stored
# nickname must be exactly what was typed.
set -euo pipefail

readonly NICKNAME='Window check'
readonly PATIENCE=180  # seconds for each step, however busy the machine

scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$(dirname "$0")/../build/release" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"

SDL_AUDIODRIVER=dummy prefix/bin/zorvanek --data-dir data --backend "" &
game=$!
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

stored_nickname() { jq -er '.sOnlineNickname // empty' data/Zorvanek_Save_Data.json 2>/dev/null; }
await "the nickname to be stored" stored_nickname
if [ "$(stored_nickname)" != "$NICKNAME" ]; then
    echo "The game stored the nickname \"$(stored_nickname)\" for \"$NICKNAME\"." >&2
    exit 1
fi

kill -TERM "$game"
wait "$game"
echo "The game took the mouse and the keyboard, kept the nickname as typed, and ended cleanly."
