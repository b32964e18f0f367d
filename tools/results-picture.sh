#!/usr/bin/env bash
# The guide's picture of the results page (docs/bilder/ergebnisse.png): a
# made-up class's record (tools/results-example), its page, and a headless
# browser's screenshot of the class overview and the first child, reduced
# to few colours so the picture stays small.
#
#   tools/results-picture.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v chromium >/dev/null || apt-get install -y chromium
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target results_example >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The example writes the page through the report's own entry point, as
# plimbaro --ergebnisse --html does.
"$build"/tools/bench/results_example "$work/ergebnisse.sqlite" --html "$work/ergebnisse.html" >/dev/null
# A browser profile of its own, so that no user's settings or extensions
# change the page.
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$work/profil" \
  --screenshot="$work/seite.png" --window-size=1100,2000 "file://$work/ergebnisse.html" 2>/dev/null
# The class overview and the first child; the rest is more of the same.
/usr/bin/convert "$work/seite.png" -crop 1100x1900+0+0 +repage -strip -colors 128 docs/bilder/ergebnisse.png
ls -l docs/bilder/ergebnisse.png
