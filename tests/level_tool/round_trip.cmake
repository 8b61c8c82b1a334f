# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# build, then text, then build again: the two level files are the same bytes; and the text of
# the level text itself builds the same bytes too.
file(MAKE_DIRECTORY ${WORK})
foreach(step "build;${LEVEL};${WORK}/first.dat" "text;${WORK}/first.dat")
  list(GET step 0 command)
  execute_process(COMMAND ${TOOL} ${step} RESULT_VARIABLE status OUTPUT_FILE ${WORK}/${command}.out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wander-level ${step} failed")
  endif()
endforeach()
file(RENAME ${WORK}/text.out ${WORK}/printed.txt)
execute_process(COMMAND ${TOOL} build ${WORK}/printed.txt ${WORK}/second.dat RESULT_VARIABLE status)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.dat ${WORK}/second.dat
                RESULT_VARIABLE different)
if(NOT status EQUAL 0 OR different)
  message(FATAL_ERROR "build -> text -> build changed the level file")
endif()
# The text printed from the level text itself (its comments and keys kept) builds the same.
execute_process(COMMAND ${TOOL} text ${LEVEL} RESULT_VARIABLE status OUTPUT_FILE ${WORK}/reprinted.txt)
execute_process(COMMAND ${TOOL} build ${WORK}/reprinted.txt ${WORK}/third.dat RESULT_VARIABLE built)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.dat ${WORK}/third.dat
                RESULT_VARIABLE different)
if(NOT status EQUAL 0 OR NOT built EQUAL 0 OR different)
  message(FATAL_ERROR "text of the level text -> build changed the level file")
endif()
file(READ ${LEVEL} source)
file(READ ${WORK}/reprinted.txt reprinted)
string(REGEX MATCH "^[^\n]*" head "${source}")
if(NOT reprinted MATCHES "^; " OR NOT head MATCHES "^; " OR reprinted MATCHES "-auto")
  message(FATAL_ERROR "text of the level text lost its head comment or kept an auto key")
endif()
