#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, runs every test,
# then builds again with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test there too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vorn_ensure_packages
jobs=$(vorn_jobs)
export QT_QPA_PLATFORM=offscreen

echo "== Release build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORN_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
echo "== Tests"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_WERROR=ON \
      -DVORN_SANITIZE=ON -DVORN_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
echo "== Tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
