# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Object layers and image layers (notes, a reference picture) are the designer's own: a map
# with them, at the top and inside a group, builds the very bytes of the map without them.
#   -DTOOL=wander-level -DMAP=map.tmj -DWORK=folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(folder ${MAP} DIRECTORY)
file(READ ${MAP} map)
set(notes [=[{"type": "objectgroup", "name": "notes", "objects": [{"id": 1, "x": 8, "y": 8, "text": {"text": "the gate"}}], "visible": true, "opacity": 1, "x": 0, "y": 0}]=])
set(picture [=[{"type": "imagelayer", "name": "sketch", "image": "sketch.png", "visible": false, "opacity": 0.5, "x": 0, "y": 0}]=])
string(JSON count LENGTH "${map}" layers)
string(JSON map SET "${map}" layers ${count} "${notes}")
string(JSON group_layers LENGTH "${map}" layers 0 layers)
string(JSON map SET "${map}" layers 0 layers ${group_layers} "${picture}")
# With a copy of its tileset beside it, so that the tileset's path still holds.
file(COPY ${MAP} ${folder}/wander.tsx ${folder}/wander.png DESTINATION ${WORK})
set(with ${WORK}/with.tmj)
file(WRITE ${with} "${map}")
get_filename_component(name ${MAP} NAME)
execute_process(COMMAND ${TOOL} build ${WORK}/${name} ${WORK}/without.dat RESULT_VARIABLE a ERROR_VARIABLE err_a)
execute_process(COMMAND ${TOOL} build ${with} ${WORK}/with.dat RESULT_VARIABLE b ERROR_VARIABLE err_b)
if(NOT a EQUAL 0 OR NOT b EQUAL 0)
  message(FATAL_ERROR "a map with notes and a picture was refused: ${err_a}${err_b}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/without.dat ${WORK}/with.dat
                RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "the designer's layers changed the level")
endif()
