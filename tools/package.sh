#!/usr/bin/env bash
# Builds the Debian package of Plimbaro from a Release build in
# build-package/ and prints the path of the .deb:
#
#   tools/package.sh
#   sudo apt install ./build-package/plimbaro_1.1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh

build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# The program is all the package needs; the tests stay unbuilt.
cmake --build "$build" -j"$(nproc)" --target plimbaro
rm -f "$build"/plimbaro_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
ls "$PWD/$build"/plimbaro_*.deb
