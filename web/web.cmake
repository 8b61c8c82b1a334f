# SPDX-License-Identifier: MIT
# The browser build (emcmake): the game core, platform/web and the page, into site/, a folder
# that any static web server can serve. The game folder comes from a desktop build
# (WANDER_HOST_BUILD, which also holds the wander-sim the browser tests compare with), since
# its tools make gfx.png and the levels.
set(WANDER_HOST_BUILD "" CACHE PATH "a desktop build of wander: its game/ folder and bin/")
if(NOT EXISTS "${WANDER_HOST_BUILD}/game/gfx.png")
  message(FATAL_ERROR "WANDER_HOST_BUILD must name a desktop build that holds game/gfx.png")
endif()
set(WANDER_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(WANDER_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)

# The page's exceptions are turned on for the whole build (CMakeLists.txt).
add_executable(wander_web src/game/web_main.cpp)
target_link_libraries(wander_web PRIVATE wander_game wander_platform_web wander_warnings)
# Debian's emscripten finds its JavaScript tools' modules (acorn) only through NODE_PATH.
set_target_properties(wander_web PROPERTIES OUTPUT_NAME wander SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${WANDER_SITE_DIR}
                      CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
# The game folder comes in its own package (game.js, game.data) that the page loads first, so
# that another folder can be packed for the same page.
target_link_options(wander_web PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
                    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0)

# Packs gfx.png and maps/ of folder DIR (and its pack.ini, solutions/ and music/ where it has
# them), and the sounds of folder SOUNDS (none if empty) as /game/sounds, into OUT/game.data and its loader
# OUT/game.js. The packager runs in OUT and is
# given plain names, so that the loader names no folder of the machine that built it.
function(wander_pack_game name dir sounds out)
  file(GLOB maps CONFIGURE_DEPENDS ${dir}/maps/* ${dir}/solutions/* ${dir}/music/*
       ${dir}/pack.ini)
  set(more_args)
  foreach(entry pack.ini solutions music)
    if(EXISTS ${dir}/${entry})
      list(APPEND more_args ${dir}/${entry}@/game/${entry})
    endif()
  endforeach()
  set(sound_args)
  set(sound_files)
  if(sounds)
    file(GLOB sound_files CONFIGURE_DEPENDS ${sounds}/*)
    set(sound_args ${sounds}@/game/sounds)
  endif()
  add_custom_command(OUTPUT ${out}/game.data ${out}/game.js
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND ${CMAKE_COMMAND} -E chdir ${out}
                             ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                             python3 ${WANDER_FILE_PACKAGER} game.data
                             --preload ${dir}/gfx.png@/game/gfx.png ${dir}/maps@/game/maps ${more_args}
                             ${sound_args}
                             --js-output=game.js
                     DEPENDS ${dir}/gfx.png ${maps} ${sound_files} ${ARGN}
                     COMMENT "Packing the game folder ${name}")
endfunction()
# The page makes the effects' WAVs from their text sources when it starts (a tenth of the bytes).
wander_pack_game(game ${WANDER_HOST_BUILD}/game ${CMAKE_SOURCE_DIR}/assets/sound ${WANDER_SITE_DIR})

# The icons of the installed page, drawn from gfx.png at whole-number sizes.
set(WANDER_SITE_ICONS)
foreach(size 192 512)
  set(icon ${WANDER_SITE_DIR}/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${WANDER_HOST_BUILD}/bin/wander-gfx --icon ${size}
                             ${WANDER_HOST_BUILD}/game/gfx.png ${icon}
                     DEPENDS ${WANDER_HOST_BUILD}/game/gfx.png
                     COMMENT "Drawing the page's ${size}px icon")
  list(APPEND WANDER_SITE_ICONS ${icon})
endforeach()

# The page, its manifest and its service worker, written last: the page learns the sizes of the
# files it loads (for its progress bar) and the worker a version made of every file's hash, so
# that a new build replaces the cached site.
set(WANDER_PAGE_SOURCES ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
    ${CMAKE_SOURCE_DIR}/web/manifest.json ${CMAKE_SOURCE_DIR}/web/make-site.cmake)
add_custom_command(OUTPUT ${WANDER_SITE_DIR}/index.html ${WANDER_SITE_DIR}/sw.js
                          ${WANDER_SITE_DIR}/manifest.webmanifest
                   COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web -DSITE=${WANDER_SITE_DIR}
                           -P ${CMAKE_SOURCE_DIR}/web/make-site.cmake
                   DEPENDS ${WANDER_PAGE_SOURCES} ${WANDER_SITE_DIR}/game.data
                           ${WANDER_SITE_DIR}/game.js ${WANDER_SITE_ICONS} wander_web
                           $<TARGET_FILE:wander_web>
                   COMMENT "Writing the page and its service worker")

add_custom_target(wander_site ALL DEPENDS ${WANDER_SITE_DIR}/index.html)

include(${CMAKE_SOURCE_DIR}/tests/web/browser.cmake)
