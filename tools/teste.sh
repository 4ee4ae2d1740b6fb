#!/bin/bash
# Installs what is missing, builds Plivarel with its tests in build-tests/,
# runs them all through ctest, then the further suites of tools/ci.d/
# (sanitizers, fuzzing) one after the other. CI runs this and nothing else.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/tools/installe-dependances.sh"
cmake -S "$racine" -B "$racine/build-tests" -G Ninja -DBUILD_TESTING=ON -DPLIVAREL_WARNINGS_AS_ERRORS=ON
cmake --build "$racine/build-tests"
(cd "$racine/build-tests" && ctest --output-on-failure -j "$(nproc)")
# Further suites (sanitizers, fuzzing, packaging), each in its own script.
for etape in "$racine"/tools/ci.d/*.sh; do
  [ -e "$etape" ] || continue
  echo "== $(basename "$etape")"
  bash "$etape"
done
