#!/usr/bin/env bash
# Installs the Debian packages Plimbaro needs. Safe to run again: it only
# installs what is missing and says nothing when everything is there.
#
#   tools/setup-debian.sh            build and play
#   tools/setup-debian.sh --tests    also what the tests need (X server, window manager, xdotool, xclip, ImageMagick,
#                                    the Debian package checks, a sound server to listen to the voice)
#   tools/setup-debian.sh --artwork  also what the picture generator and the results page's picture need
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev libxcb1-dev libxcb-randr0-dev
  qt6-multimedia-dev libespeak-ng-dev espeak-ng-data libsndfile1-dev pkgconf
  fonts-liberation fonts-sil-andika
  xdg-utils
  qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-psql
)
for arg in "$@"; do
  case "$arg" in
    --tests)   packages+=(xvfb xdotool x11-xkb-utils x11-apps x11-utils x11-xserver-utils openbox imagemagick libclang-rt-14-dev
                      dpkg-dev file lintian desktop-file-utils appstream groff-base man-db
                      pulseaudio pulseaudio-utils sox xclip postgresql) ;;
    --artwork) packages+=(imagemagick fonts-noto-color-emoji fonts-dejavu-core chromium) ;;
    *) echo "setup-debian.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

# The generator's npm packages need Node.js; a machine that has it already
# (from Debian or elsewhere) keeps its own.
if [[ " ${packages[*]} " == *" fonts-noto-color-emoji "* ]] && ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
