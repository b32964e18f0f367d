#!/usr/bin/env bash
# Installs what is missing, builds Plimbaro and starts it with the shipped
# picture set.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec build/plimbaro
