# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# The same level saved by Tiled in each of its tile layer formats builds into the same bytes as
# the level text it was made from.
#   -DTOOL=wander-level -DFIXTURES=tests/fixtures/tiled -DWORK=folder
include(${CMAKE_CURRENT_LIST_DIR}/tiled_env.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run_tool(build ${FIXTURES}/odd-bytes.txt ${WORK}/expected.dat)
foreach(format array base64 zlib gzip)
  run_tool(build ${FIXTURES}/odd-bytes-${format}.tmj ${WORK}/${format}.dat)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/expected.dat ${WORK}/${format}.dat
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "the map saved as ${format} builds another level than odd-bytes.txt")
  endif()
endforeach()
