# SPDX-License-Identifier: MIT
# A plain Release build beside this one (no option of ours, the same compiler): it builds without
# a warning and plays the shipped levels and random presses exactly as this build. Label release.
# The sanitizer build leaves it to the plain one.
if(NOT WANDER_SANITIZE AND NOT WANDER_FUZZ)
  add_test(NAME release.builds_clean_and_plays_the_same
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/release/release_check.sh ${CMAKE_SOURCE_DIR}
                   ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/release-check ${CMAKE_CXX_COMPILER}
                   ${CMAKE_GENERATOR})
  set_tests_properties(release.builds_clean_and_plays_the_same PROPERTIES LABELS release
                       TIMEOUT 900)
endif()
