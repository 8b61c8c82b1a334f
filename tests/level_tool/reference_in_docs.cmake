# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# docs/key-scripts.md holds the reference of `wander-sim --help` as it is, line for line.
#   -DSIM=wander-sim -DDOC=docs/key-scripts.md
execute_process(COMMAND ${SIM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wander-sim --help failed")
endif()
string(FIND "${help}" "Key scripts (" start)
if(start LESS 0)
  message(FATAL_ERROR "wander-sim --help has no reference of key scripts:\n${help}")
endif()
string(SUBSTRING "${help}" ${start} -1 reference)
file(READ ${DOC} doc)
string(FIND "${doc}" "${reference}" found)
if(found LESS 0)
  message(FATAL_ERROR "${DOC} does not hold wander-sim --help's reference as it is now")
endif()
