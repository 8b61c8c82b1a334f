# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# explore on a small level with a gate that comes back: it finds the finish, whose script (in
# the --scripts folder) verify replays to the very pass, and the dead end of a figure that jumps
# into the gate while it is open and is shut in by it, each at its cell; with all of them
# listed as known, it is content even when every kind fails. No bound on time: the result must not depend on
# the machine.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${TOOL} explore ${LEVEL} --seconds 1000 --scripts ${WORK}/scripts
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "explore exited with ${status}, not 1:\n${out}")
endif()
if(NOT out MATCHES "dead end at cell \\(6, 4\\), first at pass 37 [^\n]*\\[dead-end 6 4\\]")
  message(FATAL_ERROR "no dead end in the gate:\n${out}")
endif()
# Every finding names its cell: the climbs into the ceiling, the figures lost off the map.
if(NOT out MATCHES "climbs into the solid ground of cell \\(1, 0\\)[^\n]*\\[climb 1 0\\]"
   OR NOT out MATCHES "lost past the left side [^\n]* in cell \\(-?[0-9]+, [0-9]+\\) \\[lost left\\]")
  message(FATAL_ERROR "a finding without its cell:\n${out}")
endif()
if(NOT out MATCHES
   "fastest finish found at pass ([0-9]+), at the exit in cell \\(9, 4\\) \\(key script: ([^)]+)\\)")
  message(FATAL_ERROR "no finish, or no script for it:\n${out}")
endif()
set(pass ${CMAKE_MATCH_1})
set(script ${CMAKE_MATCH_2})
execute_process(COMMAND ${TOOL} verify ${LEVEL} ${script} OUTPUT_VARIABLE replay)
if(NOT replay MATCHES "finished at pass ${pass} ")
  message(FATAL_ERROR "the finish at pass ${pass} does not replay from ${script}:\n${replay}")
endif()
if(out MATCHES "\n    [0-9]")
  message(FATAL_ERROR "key scripts on the terminal:\n${out}")
endif()

# --fail-on picks the kinds that fail: the climbs do, the dead end then does not.
foreach(case "climb;1" "lost;1" "shortcut;0")
  list(GET case 0 kinds)
  list(GET case 1 expected)
  execute_process(COMMAND ${TOOL} explore ${LEVEL} --seconds 1000 --fail-on ${kinds}
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "--fail-on ${kinds} exited with ${status}, not ${expected}")
  endif()
endforeach()

string(REGEX MATCHALL "\\[[a-z-]+( [a-z0-9-]+)*\\]" findings "${out}")
set(known "# all of them\n")
foreach(finding ${findings})
  string(REGEX REPLACE "[][]" "" finding "${finding}")
  string(APPEND known "${finding}\n")
endforeach()
file(WRITE ${WORK}/all.known "${known}")
execute_process(COMMAND ${TOOL} explore ${LEVEL} --seconds 1000 --known ${WORK}/all.known
                        --fail-on shortcut,dead-end,lost,climb
                RESULT_VARIABLE status
                OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "\\[dead-end 6 4, known\\]")
  message(FATAL_ERROR "with every finding known, explore exited with ${status}:\n${out}")
endif()
