# SPDX-License-Identifier: MIT
# Tiled as the level editor: wander-level's maps and tileset against the real Tiled, headless
# (tests/tiled/), and the map reader's refusals.
set(WANDER_TILED_TESTS "")
set(tiled_scripts ${CMAKE_SOURCE_DIR}/tests/tiled)
set(tiled_fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/tiled)

add_test(NAME tiled.bad_maps_are_refused
         COMMAND bash ${tiled_scripts}/bad_maps.sh $<TARGET_FILE:wander-level> ${tiled_fixtures}/bad
                 ${CMAKE_BINARY_DIR}/tiled_tests/bad)
add_test(NAME tiled.every_layer_format_reads_alike
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level> -DFIXTURES=${tiled_fixtures}
                 -DWORK=${CMAKE_BINARY_DIR}/tiled_tests/formats -P ${tiled_scripts}/encodings.cmake)
add_test(NAME tiled.designers_layers_are_left_out
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DMAP=${CMAKE_SOURCE_DIR}/assets/levels/10-caverns.tmj
                 -DWORK=${CMAKE_BINARY_DIR}/tiled_tests/designers_layers
                 -P ${tiled_scripts}/designers_layers.cmake)
list(APPEND WANDER_TILED_TESTS tiled.bad_maps_are_refused tiled.every_layer_format_reads_alike
     tiled.designers_layers_are_left_out)
# Our Tiled projects, the source tree's and the game folder's: F5 plays the open map.
foreach(project "source|${CMAKE_SOURCE_DIR}/assets/levels/wander.tiled-project"
                "game|${WANDER_GAME_DIR}/tiled/wander.tiled-project")
  string(REPLACE "|" ";" project "${project}")
  list(GET project 0 name)
  list(GET project 1 file)
  add_test(NAME tiled.project_plays_the_map.${name}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tiled/project_test.sh ${file} $<TARGET_FILE:wander>
                   ${CMAKE_SOURCE_DIR}/assets/levels/09-bump.tmj)
  list(APPEND WANDER_TILED_TESTS tiled.project_plays_the_map.${name})
endforeach()

find_program(WANDER_TILED tiled)
find_program(WANDER_TMXRASTERIZER tmxrasterizer)
find_program(WANDER_COMPARE compare)
if(WANDER_TILED AND WANDER_TMXRASTERIZER AND WANDER_COMPARE)
  add_test(NAME tiled.tileset_loads_in_tiled
           COMMAND ${CMAKE_COMMAND} -DTILED=${WANDER_TILED} -DTILESET=${WANDER_TILESET}
                   -DWORK=${CMAKE_BINARY_DIR}/tiled_tests/tileset -P ${tiled_scripts}/tileset_loads.cmake)
  add_test(NAME tiled.committed_tileset_is_current
           COMMAND ${CMAKE_COMMAND} -DCOMMITTED=${CMAKE_SOURCE_DIR}/assets/levels/wander.tsx
                   -DBUILT=${WANDER_TILESET} -DCOMPARE=${WANDER_COMPARE}
                   -P ${tiled_scripts}/committed_tileset.cmake)
  list(APPEND WANDER_TILED_TESTS tiled.tileset_loads_in_tiled tiled.committed_tileset_is_current)
  # Every shipped level, and a level with every odd byte a level file can hold, through Tiled
  # and back; Tiled's picture of the shipped ones against the game's.
  file(GLOB shipped CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.txt
       ${CMAKE_SOURCE_DIR}/assets/levels/*.tmj)
  set(levels "")
  foreach(source ${shipped})
    get_filename_component(name ${source} NAME_WE)
    list(APPEND levels "${name}|${WANDER_GAME_DIR}/maps/${name}.dat|1")
  endforeach()
  # No expected file: the round trip builds the text itself.
  list(APPEND levels "odd-bytes|${tiled_fixtures}/odd-bytes.txt|0")
  # Tiled's own opening and saving of level files, through the extension, on the levels with
  # the most layers and on the odd bytes.
  set(extension_levels 09-bump 12-summit odd-bytes)
  foreach(entry ${levels})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 dat)
    list(GET entry 2 picture)
    add_test(NAME tiled.round_trip.${name}
             COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level> -DTILED=${WANDER_TILED}
                     -DRASTERIZER=${WANDER_TMXRASTERIZER} -DCOMPARE=${WANDER_COMPARE}
                     -DLEVEL=${dat} -DTILESET=${WANDER_TILESET}
                     -DGFX=${WANDER_GAME_DIR}/gfx.png -DPICTURE=${picture}
                     "-DEXTENSION=$<$<IN_LIST:${name},${extension_levels}>:${CMAKE_SOURCE_DIR}/tools/tiled/wander.js>"
                     -DWORK=${CMAKE_BINARY_DIR}/tiled_tests/${name}
                     -P ${tiled_scripts}/round_trip.cmake)
    list(APPEND WANDER_TILED_TESTS tiled.round_trip.${name})
  endforeach()
else()
  message(STATUS "Tiled, tmxrasterizer or ImageMagick not found: the tests against Tiled are left out")
endif()
set_tests_properties(${WANDER_TILED_TESTS} PROPERTIES LABELS tiled TIMEOUT 120)
