# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# explore on a small level with a gate that comes back: it finds the finish, whose script verify replays to the very pass,
# and the dead end of a figure that jumps into the gate while it is open and is shut in by it;
# with those listed as known, it is content. No bound on time: the result must not depend on
# the machine.
execute_process(COMMAND ${TOOL} explore ${LEVEL} --seconds 1000 RESULT_VARIABLE status
                OUTPUT_VARIABLE out)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "explore exited with ${status}, not 1:\n${out}")
endif()
if(NOT out MATCHES "dead end at cell \\(6, 4\\), first at pass 37 [^\n]*\\[dead-end 6 4\\]")
  message(FATAL_ERROR "no dead end in the gate:\n${out}")
endif()
if(NOT out MATCHES "fastest finish found at pass ([0-9]+):\n((    [^\n]*\n)+)")
  message(FATAL_ERROR "no finish:\n${out}")
endif()
set(pass ${CMAKE_MATCH_1})
string(REPLACE "    " "" script "${CMAKE_MATCH_2}")
file(WRITE ${WORK}/fastest.solution "${script}")
execute_process(COMMAND ${TOOL} verify ${LEVEL} ${WORK}/fastest.solution OUTPUT_VARIABLE replay)
if(NOT replay MATCHES "finished at pass ${pass} ")
  message(FATAL_ERROR "the finish at pass ${pass} does not replay:\n${script}\n${replay}")
endif()

string(REGEX MATCHALL "\\[[a-z-]+[0-9 -]*\\]" findings "${out}")
set(known "# all of them\n")
foreach(finding ${findings})
  string(REGEX REPLACE "[][]" "" finding "${finding}")
  string(APPEND known "${finding}\n")
endforeach()
file(WRITE ${WORK}/all.known "${known}")
execute_process(COMMAND ${TOOL} explore ${LEVEL} --seconds 1000 --known ${WORK}/all.known
                RESULT_VARIABLE status
                OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "\\[dead-end 6 4, known\\]")
  message(FATAL_ERROR "with every finding known, explore exited with ${status}:\n${out}")
endif()
