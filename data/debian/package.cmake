# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package that `cpack -G DEB` makes in the build folder. The install rules lay the
# game out as in any prefix (bin/, share/wyrmpath/), which keeps `cmake --install` putting the
# programs on the user's PATH; layout.cmake moves them into a Debian game's places when the
# package is made.
set(WYRM_DEB_MAINTAINER "The WyrmPath developers <wyrmpath@example.org>" CACHE STRING
  "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wyrmpath)
set(CPACK_PACKAGE_VENDOR "The WyrmPath developers")
set(CPACK_PACKAGE_CONTACT "${WYRM_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "snake game: steer a growing snake through walled boards")
set(CPACK_PACKAGE_DESCRIPTION [=[
WyrmPath is a snake game for the desktop. Steer the snake over walled
boards with the arrow keys or the mouse buttons, eat ten apples before
the timer bar runs out, and leave each board by the exit that opens in
its top wall, a little faster each time round the set.

Paint boards of your own in the built-in editor; the ten best scores
are kept, and a stopped game can be saved and resumed. The wyrmset tool
turns board sets into text and back.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The beep plays the sound theme's "message" event through libcanberra when both are there,
# which the game can do without; where libcanberra is linked, it is among the dependencies too.
# Qt reaches a Wayland desktop only through its Wayland plugin, a package of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0, sound-theme-freedesktop, qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/layout.cmake)
set(CPACK_WYRM_LAUNCHER_IN ${CMAKE_CURRENT_LIST_DIR}/../wyrmpath-play.in)
set(CPACK_WYRM_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_WYRM_DATADIR ${CMAKE_INSTALL_DATADIR})
set(CPACK_WYRM_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_WYRM_STRIP ${CMAKE_STRIP})

include(CPack)
