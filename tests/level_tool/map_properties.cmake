# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# A map's own properties survive wander-level: a text's head comment becomes the map's notes,
# a map made from that map keeps its notes and every other property as they stand, and its
# text opens with the notes again.
#   -DTOOL=wander-level -DLEVEL=IN.txt -DTILESET=wander.tsx -DWORK=folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(tileset_dir ${TILESET} DIRECTORY)
get_filename_component(tileset_name ${TILESET} NAME_WE)
file(COPY ${TILESET} ${tileset_dir}/${tileset_name}.png DESTINATION ${WORK})
function(run_tool)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wander-level ${ARGN} failed: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The head comment of a text, its lines without their "; ", as the notes hold it.
function(head_comment text out)
  string(REGEX MATCH "^(; [^\n]*\n)+" head "${text}")
  string(REGEX REPLACE "\n$" "" head "${head}")
  string(REGEX REPLACE "(^|\n); " "\\1" head "${head}")
  set(${out} "${head}" PARENT_SCOPE)
endfunction()
file(READ ${LEVEL} text)
head_comment("${text}" notes)
run_tool(tiled ${LEVEL} ${WORK}/from-text.tmj)
file(READ ${WORK}/from-text.tmj map)
string(JSON value ERROR_VARIABLE missing GET "${map}" properties 0 value)
if(missing OR NOT value STREQUAL notes)
  message(FATAL_ERROR "the map of ${LEVEL} has no notes of its head comment (${value})")
endif()

# Properties of every type Tiled writes, in its order by name, around the notes.
string(REPLACE "\"properties\": [{\"name\": \"notes\"" "\"properties\": [{\"name\": \"author\", \"type\": \"string\", \"value\": \"Ann \\\"Q\\\"\"}, {\"name\": \"hard\", \"type\": \"bool\", \"value\": true}, {\"name\": \"notes\""
       map "${map}")
string(REPLACE "}],\n \"renderorder\"" "}, {\"name\": \"tint\", \"type\": \"color\", \"value\": \"#ff102030\"}, {\"name\": \"weight\", \"type\": \"float\", \"value\": 1.5}],\n \"renderorder\""
       map "${map}")
file(WRITE ${WORK}/edited.tmj "${map}")
run_tool(tiled ${WORK}/edited.tmj ${WORK}/again.tmj)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/edited.tmj ${WORK}/again.tmj
                RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "wander-level tiled changed the map's properties (${WORK}/edited.tmj, ${WORK}/again.tmj)")
endif()
run_tool(text ${WORK}/again.tmj)
if(NOT out MATCHES "^(; [^\n]*\n)+size ")
  message(FATAL_ERROR "the text of the map does not open with its notes:\n${out}")
endif()
head_comment("${out}" line)
if(NOT line STREQUAL notes)
  message(FATAL_ERROR "the text of the map opens with '${line}', not its notes")
endif()
