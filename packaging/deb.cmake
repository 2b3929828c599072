# The Debian package: only the "game" component goes in, and its library
# dependencies are computed by dpkg-shlibdeps from what the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_PACKAGE_NAME lomiza)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lomiza v maintainers <maintainers@users.noreply.c-seed-ba7f00b5.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${LOMIZA_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic 9×9 number puzzle with a Polish interface")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Lomiza v is a desktop game of the classic number-placement puzzle: every
row, every column and every 3×3 box of the 9×9 grid must end up holding
the digits 1 to 9 once. The whole interface speaks Polish.

Play against the computer at three levels, with every typed digit checked
at once against its row, column and box, or type in a puzzle from
elsewhere and let the assistant fill every cell that has a single
candidate. A right click opens a palette of candidates; five bookmarks and
board files keep your work.]=])

# The release must match the top entry of packaging/changelog; a check
# compares the two.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linker sees: the labels are laid out for DejaVu Sans and DejaVu Sans
# Condensed Bold at fixed pixel sizes, and another face would not fit them;
# Qt's own texts come in Polish from Qt's translations. The check "fonts"
# finds the package behind each face the window resolves among these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")
# On a Wayland desktop Qt's Wayland plugin runs the game natively, at the
# output's own scale and with the compositor's moves; without it the game
# still runs through XWayland, so it is recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# "Drukuj" reaches a printer through the CUPS server; printing to a PDF file
# needs none, so the server is only suggested.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
