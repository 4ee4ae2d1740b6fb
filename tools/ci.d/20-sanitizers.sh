#!/bin/bash
# The test suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer and with the standard library's bounds checks,
# in its own build directory. Any report fails the run. The end-to-end and
# install tests are left out: they drive the real program under Xvfb and
# check packaging, which the sanitizers would only slow down.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$racine/build-asan"
drapeaux="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS"
cmake -S "$racine" -B "$build" -G Ninja -DBUILD_TESTING=ON -DPLIVAREL_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$drapeaux" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build"
# Reports name functions and lines: the sanitizers' runtime finds
# llvm-symbolizer (package llvm) on PATH by itself.
# No leak is suppressed, not even in Qt: the offscreen widget tests run clean.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" -LE 'e2e|install')
