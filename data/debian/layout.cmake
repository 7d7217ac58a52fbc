# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the staged install before it makes the Debian package: the programs move to
# /usr/games and the shipped set to /usr/share/games/wyrmpath, where a Debian game keeps them,
# the launcher is made again for that layout, the programs lose the notes that
# stripping leaves, and the man pages and the changelog are compressed as Debian wants them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/${CPACK_WYRM_BINDIR}")
  message(FATAL_ERROR "No staged programs in ${root}/${CPACK_WYRM_BINDIR}")
endif()

file(RENAME "${root}/${CPACK_WYRM_BINDIR}" "${root}/games")
file(MAKE_DIRECTORY "${root}/${CPACK_WYRM_DATADIR}/games")
file(RENAME "${root}/${CPACK_WYRM_DATADIR}/wyrmpath" "${root}/${CPACK_WYRM_DATADIR}/games/wyrmpath")

# cpack has stripped the programs; what is left of the compiler's notes goes as well.
foreach(program wyrmpath wyrmset)
  execute_process(
    COMMAND "${CPACK_WYRM_STRIP}" --remove-section=.comment --remove-section=.note
            "${root}/games/${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The launcher finds the shipped set by its path relative to its own folder.
set(WYRM_BIN_TO_DATA "../${CPACK_WYRM_DATADIR}/games")
configure_file("${CPACK_WYRM_LAUNCHER_IN}" "${root}/games/wyrmpath-play" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

# gzip -n leaves out the name and time, so the same build makes the same package.
file(GLOB_RECURSE pages "${root}/${CPACK_WYRM_MANDIR}/*.[1-9]")
foreach(file IN LISTS pages ITEMS "${root}/${CPACK_WYRM_DATADIR}/doc/wyrmpath/changelog")
  execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
