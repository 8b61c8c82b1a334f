# SPDX-License-Identifier: MIT
# The installed game and its Debian package. Label install.
foreach(case anywhere level bad-dir level-range help controls identity stripped)
  add_test(NAME install.${case}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${case} ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR} $<TARGET_FILE:wander-e2e-tool>)
  set_tests_properties(install.${case} PROPERTIES LABELS install TIMEOUT 180 ENVIRONMENT
                       "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/e2e/lsan.supp")
endforeach()

# The manual pages against each program's --help.
add_test(NAME install.manual_pages_list_every_option
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/manual_test.sh
                 $<TARGET_FILE_DIR:wander> ${CMAKE_SOURCE_DIR})
set_tests_properties(install.manual_pages_list_every_option PROPERTIES LABELS install TIMEOUT 60)

# The package is built from the programs of this build; a sanitizer build makes none.
if(NOT WANDER_SANITIZE)
  add_test(NAME install.package
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/package_test.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR})
  set_tests_properties(install.package PROPERTIES LABELS install TIMEOUT 300)
endif()
