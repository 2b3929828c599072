#!/usr/bin/env bash
# The package checks that ctest runs: `checks.sh <check>`, one check a call.
# "deb" builds the package from the build tree and unpacks it into a scratch
# root; the others look at that package and that root, never at the build
# tree, so they judge exactly what a player would install.
#
# Set by packaging/checks.cmake:
#   LOMIZA_BUILD_DIR  the top of the build tree (holds CPackConfig.cmake)
#   LOMIZA_CHECK_DIR  where the package and its scratch root go
#   LOMIZA_APP_ID     the id of the menu entry and the software-centre listing
#   LOMIZA_FONT_PROBE the program that names the fonts the window resolves
set -euo pipefail

check=$1
work=$LOMIZA_CHECK_DIR
root=$work/root
app_id=$LOMIZA_APP_ID
# The package installs below /usr: the game finds its help page in the data
# folder beside its own bin/.
data_dir=/usr/share/lomiza

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

the_deb() {
  local debs=("$work"/out/*.deb)
  [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package in $work/out, found: ${debs[*]}"
  echo "${debs[0]}"
}

# Reads one key of the [Desktop Entry] group.
entry_value() {
  sed -n "s/^$1=//p" "$root/usr/share/applications/$app_id.desktop"
}

check_deb() {
  rm -rf "$work/out" "$root"
  mkdir -p "$work/out"
  cpack --config "$LOMIZA_BUILD_DIR/CPackConfig.cmake" -B "$work/out"
  local deb
  deb=$(the_deb)
  dpkg-deb -x "$deb" "$root"
  echo "built and unpacked $deb"
}

check_lintian() {
  # Errors fail the check; warnings and notes are shown for the reader.
  lintian --fail-on error --display-info --tag-display-limit 0 "$(the_deb)"
}

check_contents() {
  local deb table listed expected
  deb=$(the_deb)
  table=$(dpkg-deb -c "$deb")
  # Regular files only: the folders follow from them.
  listed=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$table" | sort)
  expected=$(sort <<EOF
/usr/bin/lomiza
/usr/share/applications/$app_id.desktop
/usr/share/mime/packages/lomiza.xml
/usr/share/metainfo/$app_id.metainfo.xml
/usr/share/icons/hicolor/16x16/apps/lomiza.png
/usr/share/icons/hicolor/32x32/apps/lomiza.png
/usr/share/icons/hicolor/48x48/apps/lomiza.png
/usr/share/icons/hicolor/64x64/apps/lomiza.png
/usr/share/icons/hicolor/128x128/apps/lomiza.png
/usr/share/icons/hicolor/256x256/apps/lomiza.png
$data_dir/Help/LomizaH.htm
/usr/share/man/man6/lomiza.6.gz
/usr/share/doc/lomiza/copyright
/usr/share/doc/lomiza/changelog.Debian.gz
/usr/share/lintian/overrides/lomiza
EOF
)
  if [[ $listed != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$listed") >&2 || true
    fail "the package's files differ from the game's (- missing, + extra)"
  fi
  grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/lomiza$' <<<"$table" ||
    fail "/usr/bin/lomiza is not an executable owned by root"

  # The control fields a Debian system relies on.
  local field
  [[ $(dpkg-deb -f "$deb" Package) == lomiza ]] || fail "package name"
  [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "section is not games"
  [[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] || fail "architecture"
  [[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no maintainer"
  # Libraries come from dpkg-shlibdeps: their presence shows it ran.
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for field in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
    libqt6printsupport6 libjpeg62-turbo fonts-dejavu-core; do
    [[ ", $depends," == *", $field "* || ", $depends," == *", $field,"* ]] ||
      fail "Depends lacks $field: $depends"
  done
  [[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
  [[ $(dpkg-deb -f "$deb" Suggests) == *cups* ]] || fail "Suggests lacks cups"
  # The shipped changelog must describe the version it ships with.
  local logged
  gzip -dc "$root/usr/share/doc/lomiza/changelog.Debian.gz" >"$work/changelog"
  logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
  [[ $logged == "$(dpkg-deb -f "$deb" Version)" ]] ||
    fail "changelog is at $logged, the package at $(dpkg-deb -f "$deb" Version)"
  echo "$(wc -l <<<"$listed") files, Depends: $depends"
}

# The menu entry must be valid and start the installed program, which finds
# its help page from its own place: the entry sets no folder to start in.
check_entry() {
  local entry=$root/usr/share/applications/$app_id.desktop
  desktop-file-validate "$entry"
  [[ -z $(entry_value Path) ]] || fail "Path= is set; the game must not need a start folder"
  local exec
  read -r exec _ <<<"$(entry_value Exec)"
  [[ -x $root/usr/bin/$exec ]] || fail "Exec= names no installed program"
  [[ -f $root/usr/bin/../share/lomiza/Help/LomizaH.htm ]] || fail "no help page in share/lomiza beside bin/"
  [[ $(entry_value Categories) == "Game;LogicGame;" ]] || fail "categories"
  [[ -n $(entry_value 'Name\[pl\]') && -n $(entry_value 'Comment\[pl\]') ]] || fail "no Polish name or comment"
  local size icon
  for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$(entry_value Icon).png
    [[ -f $icon && $(identify -format '%m %wx%h' "$icon") == "PNG ${size}x$size" ]] ||
      fail "no $size×$size PNG icon for Icon=$(entry_value Icon)"
  done
  echo "the menu entry starts $(entry_value Exec); its help page is in $data_dir/Help"
}

# The listing must validate on its own and against the unpacked tree, which
# also finds the menu entry it launches. No network: its addresses are not
# published yet, and a package build has no network either.
check_metainfo() {
  local listing=$root/usr/share/metainfo/$app_id.metainfo.xml
  appstreamcli validate --no-net "$listing"
  appstreamcli validate-tree --no-net "$root"
  grep -q '<summary xml:lang="pl">' "$listing" || fail "no Polish summary"
  grep -q '<p xml:lang="pl">' "$listing" || fail "no Polish description"
  # The newest release listed is the version packaged, less the Debian release.
  local listed packaged
  listed=$(grep -m1 -o '<release version="[^"]*"' "$listing" | cut -d'"' -f2)
  packaged=$(dpkg-deb -f "$(the_deb)" Version)
  [[ $listed == "${packaged%-*}" ]] || fail "newest release listed is '$listed', the package is $packaged"
  echo "the listing is valid and names release $listed"
}

# The unpacked program, started as the menu entry starts it, must paint its
# 700×500 window and keep running. Qt's painting log shows the window being
# drawn; the offscreen platform has no other witness.
check_starts() {
  local log=$work/starts.log pid status painted=no
  # Anywhere but the data folder: the menu entry chooses no folder.
  mkdir -p "$work/elsewhere"
  cd "$work/elsewhere"
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' \
    "$root/usr/bin/lomiza" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    grep -q 'Drawing QRegion(0,0 700x500) of TFGlowny' "$log" && painted=yes && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    grep -v '^qt.widgets.painting' "$log" >&2 || true
    fail "the game ended by itself (status $status)"
  fi
  kill "$pid"
  wait "$pid" || true
  [[ $painted == yes ]] || fail "the game never painted its 700×500 window"
  echo "the game painted its window and was still running after 2 s"
}

# An install to any other prefix keeps the help page beside the program.
check_prefix() {
  local prefix=$work/prefix/opt/lomiza
  rm -rf "$work/prefix"
  cmake --install "$LOMIZA_BUILD_DIR" --component game --prefix "$prefix" >/dev/null
  [[ -x $prefix/bin/lomiza ]] || fail "no program in $prefix/bin"
  [[ -f $prefix/share/lomiza/Help/LomizaH.htm ]] || fail "no help page in $prefix/share/lomiza"
  grep -q '^Path=' "$prefix/share/applications/$app_id.desktop" && fail "the menu entry sets Path="
  echo "an install to $prefix keeps the help page in $prefix/share/lomiza"
}

# Installed to a prefix and registered as a package's triggers would register
# it, a .lmz is a board file to the desktop, and the game opens it. Only the
# prefix's data is seen: an installed game or a player's own choice must not
# answer for it.
check_mime() {
  local prefix=$work/mime/usr type default
  rm -rf "$work/mime"
  mkdir -p "$work/mime/home" "$work/mime/config"
  cmake --install "$LOMIZA_BUILD_DIR" --component game --prefix "$prefix" >/dev/null
  update-mime-database "$prefix/share/mime"
  update-desktop-database "$prefix/share/applications"
  head -c 648 /dev/zero >"$work/mime/empty.lmz"
  type=$(ask_prefix_desktop "$prefix" filetype "$work/mime/empty.lmz")
  [[ $type == application/x-lomiza-board ]] || fail "a .lmz is '$type' to the desktop"
  default=$(ask_prefix_desktop "$prefix" default "$type")
  [[ $default == "$app_id.desktop" ]] || fail "a board file opens with '$default', not $app_id.desktop"
  grep -q '^Exec=lomiza %f$' "$prefix/share/applications/$app_id.desktop" ||
    fail "the menu entry does not hand the file to the game"
  echo "a .lmz is $type and opens with $default"
}

# xdg-mime query $2 $3 with the data of prefix $1 alone. With no desktop named
# xdg-mime reads the shared-mime-info database through mimetype(1).
ask_prefix_desktop() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_DIRS="$1/share" XDG_DATA_HOME="$work/mime/home" \
    XDG_CONFIG_HOME="$work/mime/config" XDG_CONFIG_DIRS="$work/mime/config" \
    xdg-mime query "$2" "$3"
}

# True when the package's Depends names package $1 (as one of alternatives too).
depends_on() {
  dpkg-deb -f "$(the_deb)" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | grep -qxF "$1"
}

# The Debian package that holds file $1.
owner_of() {
  local found
  found=$(dpkg -S "$1" 2>/dev/null || dpkg -S "$(realpath "$1")" 2>/dev/null) ||
    fail "no installed package holds $1"
  head -n 1 <<<"$found" | cut -d: -f1 | cut -d, -f1
}

# Every font the window asks for, resolved as Qt resolves it on this machine,
# and Qt's translation the game loads must come from packages the game
# depends on: a build machine that has them tells nothing about a player's.
check_fonts() {
  local lines kind asked family style file package
  lines=$(QT_QPA_PLATFORM=offscreen "$LOMIZA_FONT_PROBE")
  grep -q '^font' <<<"$lines" || fail "the probe named no font"
  while IFS=$'\t' read -r kind asked family style; do
    if [[ $kind == font ]]; then
      [[ $family == "$asked" ]] ||
        fail "the window asks for $asked; this machine gives $family (scripts/install-deps.sh installs it)"
      # fontconfig answers every question: the face it names must carry the family.
      fc-match -f '%{family}' "$family:style=$style" | tr ',' '\n' | grep -qxF "$family" ||
        fail "fontconfig has no face $family $style"
      file=$(fc-match -f '%{file}' "$family:style=$style")
    else
      file=$asked
    fi
    package=$(owner_of "$file")
    depends_on "$package" || fail "$file comes from $package, which the package does not depend on"
    echo "${family:+$family $style: }$file from $package"
  done <<<"$lines"
}

"check_$check"
