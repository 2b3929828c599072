#!/usr/bin/env bash
# Builds the Debian package of the game: a release build of the game alone
# (no tests, no tools) in build/package with Debian's own compiler flags,
# then cpack. The last line printed is the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

build=build/package
# dpkg-buildflags gives the hardening and debug flags Debian packages are
# built with, here with every hardening feature on; the debug information is
# stripped when the package is made.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DLOMIZA_TESTS=OFF -DLOMIZA_TOOLS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j2

rm -rf "$build/deb"
cpack --config "$build/CPackConfig.cmake" -B "$build/deb" >/dev/null
debs=("$build"/deb/*.deb)
realpath "${debs[0]}"
