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

# A throw must reach its catch (a refused file shows its message); libpng's setjmp rules out
# wasm's own exceptions on this toolchain.
target_compile_options(wander_core PUBLIC -fexceptions)
target_link_options(wander_core PUBLIC -fexceptions)

file(GLOB WANDER_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(wander_web src/game/web_main.cpp ${WANDER_WEB_SOURCES})
target_link_libraries(wander_web PRIVATE wander_core wander_warnings)
# Debian's emscripten finds its JavaScript tools' modules (acorn) only through NODE_PATH.
set_target_properties(wander_web PROPERTIES OUTPUT_NAME wander SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${WANDER_SITE_DIR}
                      CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
# The game folder comes in its own package (game.js, game.data) that the page loads first, so
# that another folder can be packed for the same page.
target_link_options(wander_web PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
                    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0)

add_custom_command(OUTPUT ${WANDER_SITE_DIR}/index.html
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html
                           ${WANDER_SITE_DIR}/index.html
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)

# Packs gfx.png, maps/ and (if there) sounds/ of folder DIR into OUT/game.data and its loader
# OUT/game.js.
function(wander_pack_game name dir out)
  file(GLOB maps CONFIGURE_DEPENDS ${dir}/maps/* ${dir}/sounds/*)
  set(sounds)
  if(IS_DIRECTORY ${dir}/sounds)
    set(sounds ${dir}/sounds@/game/sounds)
  endif()
  add_custom_command(OUTPUT ${out}/game.data ${out}/game.js
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                     COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                             python3 ${WANDER_FILE_PACKAGER} ${out}/game.data
                             --preload ${dir}/gfx.png@/game/gfx.png ${dir}/maps@/game/maps ${sounds}
                             --js-output=${out}/game.js
                     DEPENDS ${dir}/gfx.png ${maps} ${ARGN}
                     COMMENT "Packing the game folder ${name}")
endfunction()
wander_pack_game(game ${WANDER_HOST_BUILD}/game ${WANDER_SITE_DIR})

add_custom_target(wander_site ALL DEPENDS ${WANDER_SITE_DIR}/index.html
                  ${WANDER_SITE_DIR}/game.data ${WANDER_SITE_DIR}/game.js)
add_dependencies(wander_site wander_web)

include(${CMAKE_SOURCE_DIR}/tests/web/browser.cmake)
