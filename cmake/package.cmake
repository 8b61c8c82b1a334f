# SPDX-License-Identifier: MIT
# `cpack -G DEB` (or `make package`): a Debian package of what `cmake --install` puts in place,
# in /usr with the game in /usr/games. Its shared-library dependencies are worked out from the
# programs; the programs are stripped.
set(CPACK_PACKAGE_NAME wander)
set(CPACK_PACKAGE_VENDOR "The wander maintainers")
set(CPACK_PACKAGE_CONTACT "${WANDER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile platform game of walking figures")
# Debian wants the long description in lines shorter than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Figures walk on their own, turn at walls, fall from ledges and land; the"
       "arrow keys spawn a figure, set its direction, make it jump, jump again in"
       "the air, drop and slide. Twelve levels of coins, extra lives, checkpoints,"
       "hazards, switches and an exit, with a level tool (wander-level) and a"
       "headless player for key scripts (wander-sim).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
# The level designers' tools are commands, not games, and so live in /usr/bin: lintian is told
# so in the package alone (CPack's own installation sets WANDER_PACKAGING), never by
# `cmake --install`.
set(CPACK_CUSTOM_INSTALL_VARIABLES WANDER_PACKAGING=ON)
install(CODE "
  if(WANDER_PACKAGING)
    file(INSTALL \"${CMAKE_SOURCE_DIR}/packaging/lintian-overrides\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\"
         RENAME wander)
  endif()")
include(CPack)
