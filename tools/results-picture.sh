#!/usr/bin/env bash
# The guide's picture of the results page (docs/bilder/ergebnisse.png): a
# made-up class's record (tools/results-example), its page as
# plimbaro --ergebnisse --html writes it, and a headless browser's
# screenshot of the class overview and the first child, reduced to few
# colours so the picture stays small.
#
#   tools/results-picture.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tools/setup-debian.sh --artwork # the headless browser among it
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target plimbaro results_example >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build"/tools/bench/results_example "$work/ergebnisse.sqlite"
# The program finds the record through the user's settings, here a folder
# of the script's own.
mkdir -p "$work/einstellungen/plimbaro"
printf '[Protokoll]\nDatei=%s\n' "$work/ergebnisse.sqlite" >"$work/einstellungen/plimbaro/plimbaro.conf"
XDG_CONFIG_HOME="$work/einstellungen" QT_QPA_PLATFORM=offscreen \
  "$build"/plimbaro --ergebnisse --html "$work/ergebnisse.html" >/dev/null
# A browser profile of its own, so that no user's settings or extensions
# change the page.
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$work/profil" \
  --screenshot="$work/seite.png" --window-size=1100,2000 "file://$work/ergebnisse.html" 2>/dev/null
# The class overview and the first child; the rest is more of the same.
/usr/bin/convert "$work/seite.png" -crop 1100x1900+0+0 +repage -strip -colors 128 docs/bilder/ergebnisse.png
ls -l docs/bilder/ergebnisse.png
