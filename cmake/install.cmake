# SPDX-License-Identifier: MIT
# `cmake --install`: the game in games/, its tools in bin/, the game folder in
# share/games/wander, and the desktop's files: menu entry, icons, metainfo, manual pages, docs.
include(GNUInstallDirs)
set(WANDER_INSTALL_GAMESDIR "games" CACHE STRING "Where the game itself is installed, below the prefix")
set(WANDER_INSTALL_DATA "${CMAKE_INSTALL_DATADIR}/games/wander")
# The game's one identity: its desktop id, which names the menu entry, the icons and the
# metainfo and is the window's class. Without a domain of its own the game keeps this
# placeholder id; a publisher who has one sets it here, and everything follows.
set(WANDER_APP_ID "org.example.wander" CACHE STRING "The game's desktop and AppStream id")
# AppStream wants its screenshots at web addresses: a publisher who uploads
# build/desktop/screenshots/ names the folder's address here, and the metainfo lists them. The
# package ships them in its documentation either way.
set(WANDER_SCREENSHOT_URL "" CACHE STRING
    "Where the published screenshots lie, for the AppStream metainfo (none when empty)")
set(WANDER_MAINTAINER "wander maintainers <maintainers@wander.example.org>" CACHE STRING
    "The package's maintainer")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/sdl/sdl_video.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "WANDER_APP_ID=\"${WANDER_APP_ID}\"")

# The installed game finds its folder from its own place, so a moved installation still plays.
file(RELATIVE_PATH WANDER_DATA_FROM_PROGRAM
     "${CMAKE_INSTALL_PREFIX}/${WANDER_INSTALL_GAMESDIR}" "${CMAKE_INSTALL_PREFIX}/${WANDER_INSTALL_DATA}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/game/game_folder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WANDER_DATA_FROM_PROGRAM=\"${WANDER_DATA_FROM_PROGRAM}\""
             "WANDER_INSTALLED_DATA=\"${CMAKE_INSTALL_PREFIX}/${WANDER_INSTALL_DATA}\"")

install(TARGETS wander RUNTIME DESTINATION ${WANDER_INSTALL_GAMESDIR})
install(TARGETS wander-sim wander-level RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped installation (`cmake --install --strip`, the package) also drops the compilers'
# version notes, which nothing reads.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program ${WANDER_INSTALL_GAMESDIR}/wander ${CMAKE_INSTALL_BINDIR}/wander-sim
                      ${CMAKE_INSTALL_BINDIR}/wander-level)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()
install(DIRECTORY ${WANDER_GAME_DIR}/ DESTINATION ${WANDER_INSTALL_DATA})

set(WANDER_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)

# Icons, drawn from gfx.png at whole-number sizes so that every pixel stays sharp.
set(WANDER_ICON_FILES "")
foreach(size 16 32 48 64 128 256)
  set(icon ${WANDER_DESKTOP_DIR}/icons/${size}x${size}/${WANDER_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_DESKTOP_DIR}/icons/${size}x${size}
    COMMAND wander-gfx --icon ${size} ${WANDER_GAME_DIR}/gfx.png ${icon}
    DEPENDS wander-gfx ${WANDER_GAME_DIR}/gfx.png
    COMMENT "Drawing the ${size}px icon"
    VERBATIM)
  list(APPEND WANDER_ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# And the scalable one: the same pixels as squares.
set(icon ${WANDER_DESKTOP_DIR}/icons/scalable/${WANDER_APP_ID}.svg)
add_custom_command(
  OUTPUT ${icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_DESKTOP_DIR}/icons/scalable
  COMMAND wander-gfx --icon-svg ${WANDER_GAME_DIR}/gfx.png ${icon}
  DEPENDS wander-gfx ${WANDER_GAME_DIR}/gfx.png
  COMMENT "Drawing the scalable icon"
  VERBATIM)
list(APPEND WANDER_ICON_FILES ${icon})
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The screenshots (pictures.cmake takes them), in the documentation, and in the metainfo when
# they are published.
set(WANDER_METAINFO_SCREENSHOTS "")
if(WANDER_SCREENSHOT_URL)
  string(CONCAT WANDER_METAINFO_SCREENSHOTS
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>A figure on its way through the first level</caption>\n"
         "      <image>${WANDER_SCREENSHOT_URL}/level-1.png</image>\n"
         "    </screenshot>\n"
         "    <screenshot>\n"
         "      <caption>Double jumps up the tower</caption>\n"
         "      <image>${WANDER_SCREENSHOT_URL}/level-3.png</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n")
endif()
install(FILES ${WANDER_DESKTOP_DIR}/screenshots/level-1.png
              ${WANDER_DESKTOP_DIR}/screenshots/level-3.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots)

# The menu entry and the metainfo carry the id set above.
configure_file(${CMAKE_SOURCE_DIR}/packaging/wander.desktop.in
               ${WANDER_DESKTOP_DIR}/${WANDER_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/wander.metainfo.xml.in
               ${WANDER_DESKTOP_DIR}/${WANDER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${WANDER_DESKTOP_DIR}/${WANDER_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WANDER_DESKTOP_DIR}/${WANDER_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog, compressed as Debian keeps them (-n: no name or time inside,
# so the same source gives the same bytes).
find_program(WANDER_GZIP gzip REQUIRED)
set(WANDER_COMPRESSED_FILES "")
foreach(page wander.6 wander-sim.1 wander-level.1)
  string(REGEX REPLACE ".*\\." "" section ${page})
  set(out ${WANDER_DESKTOP_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_DESKTOP_DIR}/man
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${WANDER_GZIP}
            ${CMAKE_SOURCE_DIR}/packaging/man/${page} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/man/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND WANDER_COMPRESSED_FILES ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
set(changelog ${WANDER_DESKTOP_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${WANDER_GZIP}
          ${CMAKE_SOURCE_DIR}/packaging/changelog ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
list(APPEND WANDER_COMPRESSED_FILES ${changelog})
add_custom_target(wander_desktop_files ALL DEPENDS ${WANDER_ICON_FILES} ${WANDER_COMPRESSED_FILES})

install(FILES README.md packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
