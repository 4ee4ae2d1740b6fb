#!/bin/bash
# Installs what is missing, builds Plivarel and starts it in run/, a working
# folder that holds a copy of the starter models (made once, never overwritten).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installe-dependances.sh"
cmake -S "$racine" -B "$racine/build" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$racine/build"
mkdir -p "$racine/run"
[ -e "$racine/run/modeles.txt" ] || cp "$racine/data/modeles.txt" "$racine/run/modeles.txt"
cd "$racine/run"
exec "$racine/build/plivarel"
