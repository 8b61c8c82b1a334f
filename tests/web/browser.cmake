# SPDX-License-Identifier: MIT
# The browser tests (label web): the built site in a headless Chromium driven by puppeteer-core
# (pinned in tests/web/package-lock.json, installed into npm/ of this build), compared with the
# desktop build's wander-sim. `make test` turns them on; a plain `make web` needs no npm.
option(WANDER_BROWSER_TESTS "Install the browser tests' tools and register the tests" OFF)
if(NOT WANDER_BROWSER_TESTS)
  return()
endif()
enable_testing()

set(WANDER_NPM_DIR ${CMAKE_BINARY_DIR}/npm)
add_custom_command(OUTPUT ${WANDER_NPM_DIR}/node_modules/.package-lock.json
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/package.json
                           ${CMAKE_SOURCE_DIR}/tests/web/package-lock.json ${WANDER_NPM_DIR}
                   COMMAND npm ci --no-audit --no-fund --ignore-scripts --prefix ${WANDER_NPM_DIR}
                   DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/package.json
                           ${CMAKE_SOURCE_DIR}/tests/web/package-lock.json
                   COMMENT "Installing the browser tests' tools")

# Game folders the page must refuse, each with its own package for the page: a cut-off
# gfx.png, and a maps folder without levels.
set(fixtures ${CMAKE_BINARY_DIR}/fixtures)
set(host_game ${WANDER_HOST_BUILD}/game)
add_custom_command(OUTPUT ${fixtures}/broken-gfx/folder/gfx.png
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${fixtures}/broken-gfx/folder
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${host_game}/maps
                           ${fixtures}/broken-gfx/folder/maps
                   COMMAND head -c 300 ${host_game}/gfx.png > ${fixtures}/broken-gfx/folder/gfx.png
                   DEPENDS ${host_game}/gfx.png)
add_custom_command(OUTPUT ${fixtures}/no-levels/folder/gfx.png
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${fixtures}/no-levels/folder
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${fixtures}/no-levels/folder/maps
                   COMMAND ${CMAKE_COMMAND} -E copy ${host_game}/gfx.png ${fixtures}/no-levels/folder
                   DEPENDS ${host_game}/gfx.png)
foreach(fixture broken-gfx no-levels)
  wander_pack_game(${fixture} ${fixtures}/${fixture}/folder "" ${fixtures}/${fixture}/package
                   ${fixtures}/${fixture}/folder/gfx.png)
  list(APPEND fixture_packages ${fixtures}/${fixture}/package/game.data)
endforeach()
add_custom_target(wander_browser_tests ALL DEPENDS
                  ${WANDER_NPM_DIR}/node_modules/.package-lock.json ${fixture_packages})

set(browser_test node ${CMAKE_SOURCE_DIR}/tests/web/browser_test.mjs --site=${WANDER_SITE_DIR}
    --sim=${WANDER_HOST_BUILD}/bin/wander-sim --game=${host_game})
foreach(case first-frames pass-rate arrow-right auto-repeat wasd-pause stalled-tab escape
             keeps-progress gamepad)
  add_test(NAME web.${case} COMMAND ${browser_test} --case=${case})
endforeach()
# The page around the game: touch, layout, loading, device pixels, offline.
set(page_test node ${CMAKE_SOURCE_DIR}/tests/web/page_test.mjs --site=${WANDER_SITE_DIR}
    --sim=${WANDER_HOST_BUILD}/bin/wander-sim --game=${host_game})
foreach(case no-machine-path phone-portrait phone-landscape two-fingers desktop loading file device-pixels
        share offline new-build lost-file title-tap)
  add_test(NAME web.page.${case} COMMAND ${page_test} --case=${case})
endforeach()
foreach(fixture broken-gfx no-levels)
  add_test(NAME web.${fixture} COMMAND ${browser_test} --case=fault
           --package=${fixtures}/${fixture}/package --fault-dir=${fixtures}/${fixture}/folder)
endforeach()
get_property(browser_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${browser_tests} PROPERTIES LABELS web TIMEOUT 120
                     ENVIRONMENT "WANDER_NODE_MODULES=${WANDER_NPM_DIR}/node_modules")
# The pace is measured with the machine to itself, not beside the other browsers.
set_tests_properties(web.pass-rate PROPERTIES RUN_SERIAL TRUE)

# wander-sim itself compiled to WebAssembly and run by node: its traces of every shipped level's
# solution and of random play must be the desktop wander-sim's, byte for byte, so the page runs
# the very game of the desktop (32-bit sizes, the float arithmetic, the loaders).
file(GLOB sim_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sim/*.cpp)
add_executable(wander_sim_node ${sim_sources})
target_link_libraries(wander_sim_node PRIVATE wander_core wander_warnings)
set_target_properties(wander_sim_node PROPERTIES OUTPUT_NAME wander-sim SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node
                      CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
target_link_options(wander_sim_node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
                    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
add_test(NAME web.same_traces
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/same_traces.sh ${CMAKE_SOURCE_DIR}
                 ${WANDER_HOST_BUILD} $<TARGET_FILE:wander_sim_node>)
set_tests_properties(web.same_traces PROPERTIES LABELS web TIMEOUT 600)
