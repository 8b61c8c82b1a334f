# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# The tileset beside the shipped maps is the one wander-level writes from today's art and kinds
# (`cmake --build BUILD --target tileset` rewrites it): the same text, the same pixels.
#   -DCOMMITTED=assets/levels/wander.tsx -DBUILT=build/game/tiled/wander.tsx -DCOMPARE=compare
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${BUILT} RESULT_VARIABLE different)
string(REGEX REPLACE "tsx$" "png" committed_picture ${COMMITTED})
string(REGEX REPLACE "tsx$" "png" built_picture ${BUILT})
execute_process(COMMAND ${COMPARE} -metric AE ${committed_picture} ${built_picture} null:
                RESULT_VARIABLE different_pixels ERROR_QUIET)
if(different OR different_pixels)
  message(FATAL_ERROR "${COMMITTED} is out of date: cmake --build BUILD --target tileset")
endif()
