#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test; the last line printed is ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
