#!/usr/bin/env bash
# Installs what is missing, then runs in turn: the fuzz targets for a short
# while each, every test built with AddressSanitizer and UndefinedBehavior-
# Sanitizer, and every test in the plain build with warnings as errors. The
# last line printed is ctest's summary of the plain run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

fuzz/run.sh 15

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
