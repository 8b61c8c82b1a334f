# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# A map written into any folder names a tileset that is there, from the map's own folder: the
# game's wander.tsx (here the build's), by a relative path, so that Tiled opens it with its
# tiles.
#   -DTOOL=wander-level -DLEVEL=level.txt -DWORK=folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/some/where)
execute_process(COMMAND ${TOOL} tiled ${LEVEL} ${WORK}/some/where/level.tmj
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wander-level tiled failed: ${err}")
endif()
file(READ ${WORK}/some/where/level.tmj map)
if(NOT map MATCHES "\"source\": *\"([^\"]+\\.tsx)\"")
  message(FATAL_ERROR "the map names no tileset:\n${map}")
endif()
set(source ${CMAKE_MATCH_1})
if(IS_ABSOLUTE ${source} OR NOT EXISTS ${WORK}/some/where/${source})
  message(FATAL_ERROR "the map's tileset ${source} is not reached from its folder")
endif()
