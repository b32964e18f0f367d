#!/usr/bin/env bash
# The installed program as a school computer has it: installed into a
# staging folder, started with nothing beside it and an empty home, its data
# folders taken from the desktop's standard places. First the shipped set is
# played; then a teacher's own folder replaces it.
#
#   installed_tree.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/log" ] && sed 's/^/    game| /' "$work/log"; exit 1; }

stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
program=$stage/usr/bin/plimbaro
shipped=$stage/usr/share/plimbaro
[ -x "$program" ] || fail "no program in $stage/usr/bin"
[ -d "$shipped/bilder" ] || fail "no shipped pictures in $shipped"
# Nothing beside the installed program: the build's copies are out of reach.
[ -z "$(ls "$stage/usr/bin" | grep -v '^plimbaro$')" ] || fail "more than the program in bin/"

home=$work/home
runtime=$work/runtime
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")

wait_for() { # a log line matching the pattern, within 20 s
  for _ in $(seq 200); do
    grep -q -- "$1" "$work/log" 2>/dev/null && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for \"$1\""
    sleep 0.1
  done
  fail "the game did not log \"$1\" in time"
}

# The game's one visible window. The whole list is read first: a reader
# that stops after one line would kill xdotool with SIGPIPE when a second
# window is still mapped, and pipefail would end the test without a word.
only_window() {
  local windows
  windows=$(xdotool search --sync --onlyvisible --pid "$game")
  [ "$(wc -l <<<"$windows")" -eq 1 ] || { echo "FAIL: more than one window: $(echo $windows)" >&2; exit 1; }
  echo "$windows"
}

# Starts the installed game, leads on from the splash, types a name and
# prints the files of the first round.
first_round() {
  env -i PATH="$PATH" HOME="$home" DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" \
    XDG_DATA_DIRS="$stage/usr/share" QT_QPA_PLATFORM=xcb \
    QT_LOGGING_RULES='plimbaro.*=true' QT_MESSAGE_PATTERN='%{message}' \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    "$program" >"$work/log" 2>&1 &
  game=$!
  export DISPLAY=$display
  wait_for "^load frmSplash"
  local window
  window=$(only_window)
  xdotool windowfocus --sync "$window" key space
  wait_for "^load frmStart"
  wait_for "^unload frmSplash"
  sleep 0.5
  window=$(only_window)
  xdotool windowfocus --sync "$window" type Ida
  xdotool windowfocus --sync "$window" key Return
  wait_for "^round 1: "
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
  grep "^round 1: " "$work/log" | sed 's/^round 1: //; s/ | /\n/g' | sort
}

# The shipped set, from the staged share folder.
shown=$(first_round)
[ "$(echo "$shown" | wc -l)" -eq 5 ] || fail "round 1 showed: $shown"
while read -r file; do
  [ -n "$(find "$shipped/bilder" -name "$file" -type f)" ] || fail "round 1 showed $file, which is not in the shipped set"
done <<<"$shown"
echo "shipped set: $(echo $shown)"

# A teacher's own five pictures replace the shipped set.
own=$home/.local/share/plimbaro/bilder
mkdir -p "$own"
mapfile -t pictures < <(find "$shipped/bilder" -type f -name '*.png' ! -name '*@2x*' | sort)
i=0
for word in Tafel Kreide Heft Ranzen Lineal; do
  cp "${pictures[$i]}" "$own/$word.png"
  i=$((i + 1))
done
shown=$(first_round)
expected=$(printf '%s.png\n' Heft Kreide Lineal Ranzen Tafel)
[ "$shown" = "$expected" ] || fail "with the teacher's folder round 1 showed: $(echo $shown)"
echo "teacher's set: $(echo $shown)"
echo "PASS"
