#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program with the
# given file, if any.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vorn_ensure_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(vorn_jobs)"
if [ -x build/bin/vorn ]; then
  exec build/bin/vorn "$@"
fi
echo "Built the core library, the tools and the tests in build/; the program vorn does not exist yet."
