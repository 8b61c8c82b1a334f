# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# The check of a faulty text prints FILE:LINE:COLUMN: message and exits 1.
execute_process(COMMAND ${TOOL} check ${LEVEL} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "check exited with ${status}, not 1")
endif()
if(NOT errors STREQUAL "${LEVEL}:7:3: unknown key 'x'\n")
  message(FATAL_ERROR "unexpected message: ${errors}")
endif()
