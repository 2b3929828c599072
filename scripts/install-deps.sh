#!/usr/bin/env bash
# Installs the Debian packages the project needs, by what is to be done:
#   scripts/install-deps.sh play     build and run the game
#   scripts/install-deps.sh package  the above, and make its Debian package
#   scripts/install-deps.sh test     everything: the tests, sanitizers, fuzzing,
#                                    benchmarks and package checks (the default)
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

# A compiler, CMake, Ninja, Qt, libjpeg, libxcb (the clipboard's own
# connection to the X server), and what the game takes from the
# system at run time: its fonts, Qt's Polish translation, and Qt's Wayland
# plugin, without which a Wayland desktop runs it through XWayland.
play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  libjpeg62-turbo-dev libxcb1-dev
  fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n qt6-wayland
)
# cpack's Debian generator: dpkg-shlibdeps and dpkg-buildflags, and file to
# tell programs from data.
package=(dpkg-dev file)
# Tests, fuzzing, benchmarks and their checkers (qqwing: an independent
# solver that the solver's answers are checked against); the screen reader's tests
# need a session bus, the accessibility bus, an AT-SPI client library and
# Debian's screen reader, Orca; the print tests read PDFs back with poppler
# and print through a CUPS server to its PDF queue.
test=(
  libgtest-dev libbenchmark-dev libqqwing-dev
  xvfb x11-apps x11-xserver-utils imagemagick xdotool libx11-dev libxtst-dev
  dbus-daemon dbus-bin at-spi2-core libatspi2.0-dev
  sway grim wtype python3
  clang libclang-rt-14-dev
  fakeroot lintian desktop-file-utils appstream fontconfig
  shared-mime-info xdg-utils libfile-mimeinfo-perl xclip orca
  poppler-utils cups printer-driver-cups-pdf
)

case ${1:-test} in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [play|package|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
