# SPDX-License-Identifier: MIT
# Renders the sample run's sound into OUT and fails unless it is byte for byte EXPECTED.
execute_process(COMMAND ${SIM} ${ARGS} --audio ${OUT} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wander-sim failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${OUT} differs from ${EXPECTED}: a sound or the mixer changed; "
                      "renew it with `cmake --build BUILD --target sound-sample`")
endif()
