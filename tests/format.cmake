# SPDX-License-Identifier: MIT
# The C++ of src/ and tools/ in the repository's style (.clang-format), checked with the machine's
# clang-format; `make format` formats it. Our own builds (WANDER_WERROR) need the formatter; a
# plain configure without one skips the check and says why. Label format. The sanitizer build
# leaves it to the plain one.
if(NOT WANDER_SANITIZE)
  find_program(WANDER_CLANG_FORMAT NAMES clang-format-14 clang-format)
  add_test(NAME format.sources_match_the_style
           COMMAND bash ${CMAKE_SOURCE_DIR}/tools/format.sh --check)
  # The check itself: a file out of style fails it, by name and count.
  add_test(NAME format.check_names_a_file_out_of_style
           COMMAND bash -c "out=$(bash tools/format.sh --check tests/fixtures/format); rc=$?; \
                            echo \"$out\"; [ $rc -eq 77 ] && exit 77; \
                            [ $rc -eq 1 ] && grep -q 'misformatted.cpp: 5 places' <<<\"$out\""
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set(format_tests format.sources_match_the_style format.check_names_a_file_out_of_style)
  set_tests_properties(${format_tests} PROPERTIES LABELS format TIMEOUT 60)
  if(WANDER_CLANG_FORMAT)
    set_tests_properties(${format_tests} PROPERTIES ENVIRONMENT CLANG_FORMAT=${WANDER_CLANG_FORMAT})
  endif()
  if(NOT WANDER_WERROR)
    set_tests_properties(${format_tests} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endif()
