#!/usr/bin/env bash
# Regenerates every picture of the game from its sources (see README.md).
# Installs nothing: the Debian packages come from tools/setup-debian.sh
# --artwork, the Twemoji files from `npm ci` in this folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build="$repo/build-artwork"
twemoji="$here/node_modules/@twemoji/svg"
convert=/usr/bin/convert   # the real ImageMagick, not a stand-in on PATH

die() { echo "generate.sh: $*" >&2; exit 1; }
[ -x "$convert" ] || die "ImageMagick is missing (tools/setup-debian.sh --artwork)"
[ -f /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ] \
  || die "Noto Color Emoji is missing (tools/setup-debian.sh --artwork)"
[ -d "$twemoji" ] || die "Twemoji files are missing: run 'npm ci' in tools/artwork"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$build/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Old tiles and frames go first, so a renamed picture leaves nothing behind.
rm -f "$repo"/data/c*.gif "$repo"/data/0[0-9].gif "$repo"/data/0[0-9]@2x.gif
"$build/artgen" generate "$repo" "$build" "$twemoji"

# ImageMagick writes what Qt cannot (GIF) and assembles the icon. No dates,
# no comments, no profiles: two runs give the same bytes.
im=(+set date:create +set date:modify -strip)
while IFS=$'\t' read -r kind src dst; do
  case "$kind" in
    tile)  # few colours: kept exactly
      "$convert" "$src" -alpha off "${im[@]}" "$dst" ;;
    gif)   # 256-colour palette, no transparency
      "$convert" "$src" -alpha off -dither FloydSteinberg -colors 256 "${im[@]}" "$dst" ;;
    ico)   # src lists the PNG files of the icon, separated by commas
      IFS=, read -r -a parts <<<"$src"
      "$convert" "${parts[@]}" "${im[@]}" "$dst" ;;
    *) die "unknown conversion $kind" ;;
  esac
done <"$build/convert.list"

"$build/artgen" sheet "$repo" "$build" "$twemoji"
echo "done: contact sheet in build-artwork/contact-sheet.png"
