#!/usr/bin/env bash
# tests/window/smoke.sh [BUILD FOLDER]
#
# Opens the shipped game in a real window on a virtual screen, sees the title drawn, and clicks Quit.
set -euo pipefail

build=${1:-$(dirname "$0")/../../build/release}
game=("$build/bin/lamplighter" "$build/app/player.xml")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "smoke: $1" >&2
    cat "$work/log" >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds, for half a minute at most.
await() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "gave up waiting for $1"
}

if "${game[@]}" --storage "$work/storage" 2>"$work/log" || [[ $(wc -l <"$work/log") -ne 1 ]]; then
    fail "without a display, the game must fail with one line"
fi

# The driver knows where the button is.
quit=$(printf 'wait 4000\ntree\n' |
    "$build/bin/lamplighter-driver" "$build/app/player.xml" --storage "$work/driver" 2>"$work/log" |
    grep -o '{[^{}]*"text":"Quit"[^{}]*}') || fail "the title has no Quit button"
field() { sed -E "s/.*\"$1\":(-?[0-9]+).*/\1/" <<<"$quit"; }
x=$(($(field x) + $(field width) / 2))
y=$(($(field y) + $(field height) / 2))

# The screen is high enough for the window to show the stage unscaled.
Xvfb -screen 0 800x1200x24 -fbdir "$work" -noreset -displayfd 3 3>"$work/display" 2>"$work/log" &
await "the virtual screen" test -s "$work/display"
DISPLAY=":$(<"$work/display")"
export DISPLAY

"${game[@]}" --storage "$work/storage" 2>"$work/log" &
player=$!

# A blank screen, or one line of text, packs into a few kilobytes.
title_shows() { [[ $(gzip -1 <"$work/Xvfb_screen0" | wc -c) -gt 100000 ]]; }
await "the title" title_shows

click_ends_game() {
    xdotool search --name '^Lamplighter$' mousemove --window %1 "$x" "$y" click 1 2>/dev/null || true
    ! kill -0 "$player" 2>/dev/null
}
await "Quit to end the game" click_ends_game
wait "$player" || fail "the game ended with status $?"
# Without a sound card, the one line about it is ours.
if grep -E '^(ALSA lib|AL lib)' "$work/log" >&2; then
    fail "the sound libraries wrote lines of their own"
fi
echo "smoke: the window opened, showed the title and took a click"
