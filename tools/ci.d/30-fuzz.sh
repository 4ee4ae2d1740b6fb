#!/bin/bash
# Fuzzes the model file: builds fuzz/fuzz_modeles.cpp with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer against the core, then runs
# it from the seed corpus for a bounded time in a scratch folder.
#
#   PLIVAREL_FUZZ_SECONDES  how long to fuzz (60 by default)
#   PLIVAREL_FUZZ_CORPUS    a folder that keeps the inputs found, from one run
#                           to the next (a scratch folder by default)
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$racine/build-fuzz"
secondes="${PLIVAREL_FUZZ_SECONDES:-60}"
drapeaux="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"

CC=clang CXX=clang++ cmake -S "$racine" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DPLIVAREL_VIEW=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $drapeaux" >/dev/null
cmake --build "$build" --target plivarel_core
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer $drapeaux -I"$racine" -I"$build/generated" \
  -DPLIVAREL_SOURCE_DIR="\"$racine\"" "$racine/fuzz/fuzz_modeles.cpp" "$racine/tests/support/outils.cpp" \
  "$build/libplivarel_core.a" $(pkg-config --libs libsodium) \
  -o "$build/fuzz_modeles"

# The target rewrites "modeles.txt" twice per input and syncs it: a folder in
# memory keeps that from being the bottleneck.
parent=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && parent=/dev/shm
travail="$(mktemp -d -p "$parent" plivarel-fuzz.XXXXXX)"
trap 'rm -rf "$travail"' EXIT
trouves="${PLIVAREL_FUZZ_CORPUS:-$travail/trouves}"
mkdir -p "$trouves"
cd "$travail"
"$build/fuzz_modeles" -fork="${PLIVAREL_FUZZ_PROCESSUS:-4}" -max_total_time="$secondes" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$racine/build-fuzz/" "$trouves" "$racine/fuzz/corpus"
