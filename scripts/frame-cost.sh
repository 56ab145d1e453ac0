#!/usr/bin/env bash
# Prints what a frame of the main menu costs the processor in a real window, against a bare SDL loop with the
# game's renderer settings that draws one texture over the whole window and 60 sprites thirty times a second.
# Both run side by side under one Xvfb at 1280x720 and are measured over the same seconds, so that a busy
# moment of the machine hits both.
#
#   scripts/frame-cost.sh [SECONDS [ROUNDS]]       CORES=0-3 pins both programs to those cores
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
rounds="${2:-3}"
settle=15  # the splashes and the menu's entrance are over by then

scripts/install-packages.sh xvfb xdotool
cmake --preset release >/dev/null
cmake --build --preset release --target zorvanek zorvanek-yardstick >/dev/null
bin="$PWD/build/release/bin"

scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

pinned=()
[[ -n "${CORES:-}" ]] && pinned=(taskset -c "$CORES")

# A player who has been here before goes straight to the menu.
mkdir -p "$scratch/data"
echo '{"sOnlineNickname": "Bench", "hasPlayedZorvanekBefore": true}' >"$scratch/data/Zorvanek_Save_Data.json"
"${pinned[@]}" "$bin/zorvanek" --resolution 1280x720 --data-dir "$scratch/data" --backend "" >/dev/null &
game=$!
"${pinned[@]}" "$bin/zorvanek-yardstick" 1280 720 &
yardstick=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Zorvanek$' >/dev/null
sleep "$settle"

# User and system time of every thread, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
per_second="$(getconf CLK_TCK)"

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
ratios=()
for round in $(seq "$rounds"); do
    game_before=$(ticks $game) yardstick_before=$(ticks $yardstick)
    sleep "$seconds"
    game_used=$(($(ticks $game) - game_before)) yardstick_used=$(($(ticks $yardstick) - yardstick_before))
    ratio=$(awk -v g="$game_used" -v y="$yardstick_used" 'BEGIN { printf "%.2f", g / y }')
    ratios+=("$ratio")
    awk -v r="$round" -v g="$game_used" -v y="$yardstick_used" -v s="$seconds" -v t="$per_second" \
        -v q="$ratio" 'BEGIN { printf "round %d: the menu %.0f %% of a core, the bare loop %.0f %%: %s times\n",
                                      r, 100 * g / t / s, 100 * y / t / s, q }'
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
kill -TERM $game $yardstick
wait $game $yardstick || true
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { printf "median: %s times the bare loop\n", r[int((NR + 1) / 2)] }'
