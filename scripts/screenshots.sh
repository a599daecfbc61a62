#!/usr/bin/env bash
# Takes the README's pictures from the real game: starts VORN_TRIAL under
# Xvfb at 640 x 480, drives it with xdotool to the title, the fighter-select
# screen, the VS screen and a two-player match, and writes docs/*.png.
# It builds nothing: give it a built tree and a written data folder.
#   scripts/screenshots.sh [BUILD_DIR] [DATA_DIR]   (defaults: build, vorn_data)
# Needs xvfb and xdotool (scripts/deps.sh installs both).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
data=$(realpath "${2:-vorn_data}")
game=$build/bin/VORN_TRIAL
shot=$build/bin/vorn_screenshot
for need in "$game" "$shot"; do
  [ -x "$need" ] || { echo "missing $need: build first (./scripts/build.sh)" >&2; exit 1; }
done
[ -d "$data" ] || { echo "missing $data: write it first ($build/bin/vorn_datagen vorn_data)" >&2; exit 1; }
command -v Xvfb > /dev/null && command -v xdotool > /dev/null || { echo "needs Xvfb and xdotool" >&2; exit 1; }
mkdir -p docs

# A display number nobody holds.
display=
for n in $(seq 90 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display between :90 and :99" >&2; exit 1; }

# The game reads vorn_data/ from the folder it starts in.
run=$(mktemp -d)
ln -s "$data" "$run/vorn_data"
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT

# No reset when the last client leaves: the probe below connects and
# leaves, and a game that opened the display during the reset would fail.
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

(cd "$run" && SDL_AUDIODRIVER=dummy exec "$game" > /dev/null 2> "$run/game.err") &
game_pid=$!

# The game reads the keyboard once a frame: hold each key a few frames.
press() {
  xdotool keydown "$1"
  sleep 0.12
  xdotool keyup "$1"
  sleep 0.25
}
# Holds two keys together (one per player) for a while.
hold2() {
  xdotool keydown "$1" keydown "$2"
  sleep "$3"
  xdotool keyup "$1" keyup "$2"
}
picture() {
  "$shot" "docs/$1.png"
  echo "docs/$1.png"
}

# The logo stands for four seconds, then the title.
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^VORN_TRIAL$' 2> /dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  if kill -0 "$game_pid" 2> /dev/null; then
    how="it is still running"
  else
    code=0
    wait "$game_pid" || code=$?
    game_pid=
    how="it exited with code $code"
    [ "$code" -gt 128 ] && how="it was ended by signal $((code - 128))"
  fi
  { echo "the game's window did not appear after 10 s; $how; its standard error:"; cat "$run/game.err"; } >&2
  exit 1
fi
xdotool windowfocus "$window"
sleep 7
picture title

# Two players: the select screen with both fighters on show.
press s
press g
sleep 1.8
press d
sleep 1.0
picture select

# Both confirm, then the stage: the VS screen follows.
press g
press KP_1
sleep 0.6
press g
sleep 1.0
picture versus

# The match: after its opening calls, both players run, jump and throw.
sleep 9
for round in 1 2 3 4 5 6; do
  hold2 a Left 0.4
  press g
  press KP_1
  hold2 w Down 0.3
  press j
  press KP_3
  [ "$round" = 2 ] && picture match
done
xdotool key Escape
