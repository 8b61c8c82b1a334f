# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# A level through the real Tiled: wander-level tiled -> .tmj -> Tiled -> .tmx -> Tiled -> .tmj
# in another folder (Tiled rewrites the tileset's path), and once more with the tileset embedded
# -> wander-level build: the same bytes
# as LEVEL (a level file, or the build of a level text). With PICTURE set, Tiled's own rendering of the .tmx must also be the very pixels
# of wander-level picture. With EXTENSION (tools/tiled/wander.js) set, Tiled itself also opens
# the level file and saves the map as one through it, both with the same bytes; and a map with
# a flipped tile is not saved.
#   -DTOOL=wander-level -DTILED=tiled -DRASTERIZER=tmxrasterizer -DCOMPARE=compare
#   -DLEVEL=IN.dat|IN.txt -DTILESET=wander.tsx -DGFX=gfx.png -DWORK=folder [-DPICTURE=1]
#   [-DEXTENSION=wander.js]
include(${CMAKE_CURRENT_LIST_DIR}/tiled_env.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/again)
get_filename_component(tileset_dir ${TILESET} DIRECTORY)
get_filename_component(tileset_name ${TILESET} NAME_WE)
file(COPY ${TILESET} ${tileset_dir}/${tileset_name}.png DESTINATION ${WORK})

set(EXPECTED ${LEVEL})
if(LEVEL MATCHES "\\.txt$")
  set(EXPECTED ${WORK}/expected.dat)
  run_tool(build ${LEVEL} ${EXPECTED})
endif()
run_tool(tiled ${LEVEL} ${WORK}/level.tmj)
run_tiled(${TILED} --export-map ${WORK}/level.tmj ${WORK}/level.tmx)
run_tiled(${TILED} --export-map ${WORK}/level.tmx ${WORK}/again/level.tmj)
run_tool(build ${WORK}/again/level.tmj ${WORK}/level.dat)
# The same with the tileset copied into the map.
run_tiled(${TILED} --export-map --embed-tilesets ${WORK}/level.tmx ${WORK}/again/embedded.tmj)
run_tool(build ${WORK}/again/embedded.tmj ${WORK}/embedded.dat)
foreach(result level.dat embedded.dat)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${WORK}/${result}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "the level came back from Tiled with other bytes than ${EXPECTED} (${WORK}/${result})")
  endif()
endforeach()

if(PICTURE)
  run_tiled(${RASTERIZER} --no-smoothing ${WORK}/level.tmx ${WORK}/tiled.png)
  run_tool(picture ${EXPECTED} ${GFX} ${WORK}/game.png)
  execute_process(COMMAND ${COMPARE} -metric AE ${WORK}/tiled.png ${WORK}/game.png ${WORK}/difference.png
                  RESULT_VARIABLE status ERROR_VARIABLE pixels)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Tiled draws ${pixels} pixels otherwise than the game (${WORK}/difference.png)")
  endif()
endif()

if(EXTENSION)
  set(extensions ${WORK}/config/tiled/extensions)
  file(MAKE_DIRECTORY ${extensions} ${WORK}/opened)
  file(COPY ${EXTENSION} ${TILESET} ${tileset_dir}/${tileset_name}.png DESTINATION ${extensions})
  run_tiled(${TILED} --export-map ${EXPECTED} ${WORK}/opened/level.tmj)
  run_tool(build ${WORK}/opened/level.tmj ${WORK}/opened.dat)
  run_tiled(${TILED} --export-map wander ${WORK}/level.tmj ${WORK}/saved.dat)
  foreach(result opened.dat saved.dat)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${WORK}/${result}
                    RESULT_VARIABLE different)
    if(different)
      message(FATAL_ERROR "Tiled with wander.js made other bytes than ${EXPECTED} (${WORK}/${result})")
    endif()
  endforeach()

  file(READ ${WORK}/level.tmj map)
  string(JSON cell GET "${map}" layers 0 layers 0 data 0)
  math(EXPR flipped "${cell} + 2147483648")
  string(JSON map SET "${map}" layers 0 layers 0 data 0 ${flipped})
  file(WRITE ${WORK}/flipped.tmj "${map}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          XDG_CONFIG_HOME=${WORK}/config XDG_RUNTIME_DIR=${WORK}/runtime
                          ${TILED} --export-map wander ${WORK}/flipped.tmj ${WORK}/flipped.dat
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0 OR EXISTS ${WORK}/flipped.dat)
    message(FATAL_ERROR "Tiled with wander.js saved a level with a flipped tile")
  endif()
endif()
