#!/usr/bin/env bash
# Measures how much processor time the game takes in a real 1280×720 window under Xvfb: on the home screen, in a running
# match, in a paused match and with the window hidden. It starts the game on a fresh profile, works it with the mouse
# as a player would, and prints the median of several samples for each, in cores (1.0 is one core kept busy).
#
#   scripts/cpu-benchmark.sh [--game PATH] [--seconds N] [--repeats N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

game="$root/build/release/korvel"
seconds=10
repeats=3
while (($#)); do
    case $1 in
        --game) game=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --repeats) repeats=$2; shift 2 ;;
        *) echo "usage: $0 [--game PATH] [--seconds N] [--repeats N]" >&2; exit 2 ;;
    esac
done
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-packages.sh installs it" >&2; exit 1; }
done
[[ -x $game ]] || { echo "no game at $game: build it with scripts/build.sh release korvel" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
finish() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# A fresh profile, so that the start-up ad and the privacy question come as on a first run.
XDG_DATA_HOME="$work/data" "$game" >"$work/game.log" 2>&1 &
game_pid=$!

# Whether the screen's pixel at (x, y) is the lime of the button that has the focus.
is_lime() {
    local colour
    colour=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | grep -o '([0-9,]*' | tr -d '(')
    IFS=, read -r red green blue <<<"$colour"
    ((red > 150 && red < 215 && green > 215 && blue < 100))
}

# Waits for the lime button at (x, y) and lets it finish appearing.
wait_for_lime() {
    local what=$1 x=$2 y=$3
    for _ in $(seq 600); do
        if is_lime "$x" "$y"; then
            sleep 1
            return
        fi
        kill -0 "$game_pid" 2>/dev/null || { echo "the game ended before $what:" >&2; cat "$work/game.log" >&2; exit 1; }
        sleep 0.2
    done
    import -window root "${TMPDIR:-/tmp}/cpu-benchmark-failed.png" 2>/dev/null || true
    echo "$what never showed: see ${TMPDIR:-/tmp}/cpu-benchmark-failed.png" >&2
    exit 1
}

# Clicks at (x, y) and gives the next screen a moment to come in.
click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 2
}

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# Prints the median, over the repeats, of the cores that the game kept busy.
measure() {
    local samples=()
    for _ in $(seq "$repeats"); do
        local before after
        before=$(cpu_ticks)
        sleep "$seconds"
        after=$(cpu_ticks)
        samples+=("$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.2f", t / hz / s }')")
    done
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended during the $1:" >&2; cat "$work/game.log" >&2; exit 1; }
    local median
    median=$(printf '%s\n' "${samples[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    printf '%-16s %5s cores   (samples: %s)\n' "$1" "$median" "${samples[*]}"
}

wait_for_lime "the start-up ad" 560 470
click 560 470
wait_for_lime "the privacy question" 885 600
click 885 632
sleep 2
measure "home screen"

click 220 400
wait_for_lime "the team pickers" 1200 645
measure "team pickers"
click 1200 645
wait_for_lime "the line-ups" 1200 645
measure "line-ups"
click 1200 645
sleep 15  # The stadium loads and the teams walk out to kick off.
measure "running match"

xdotool key Escape
wait_for_lime "the pause's ad" 560 470
click 560 470
wait_for_lime "the pause menu" 450 250
measure "paused match"

xdotool search --pid "$game_pid" --onlyvisible --name Korvel windowunmap
sleep 1
measure "hidden window"
