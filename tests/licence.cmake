# SPDX-License-Identifier: MIT
# Every source file names its licence in an SPDX line (tools/spdx.sh, LICENSE). Label licence.
add_test(NAME licence.every_source_file_has_its_spdx_line
         COMMAND bash ${CMAKE_SOURCE_DIR}/tools/spdx.sh --check ${CMAKE_SOURCE_DIR})
# The script itself on a small tree of its own: what it adds, where, and that a second run
# changes nothing.
add_test(NAME licence.spdx_script_adds_each_kind_once
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/licence/spdx_script_test.sh
                 ${CMAKE_SOURCE_DIR}/tools/spdx.sh)
set_tests_properties(licence.every_source_file_has_its_spdx_line
                     licence.spdx_script_adds_each_kind_once PROPERTIES LABELS licence TIMEOUT 60)
# The Debian copyright file parses as DEP-5, and gives every file of the tree the licence its
# SPDX line names (Debian's own python3-debian reads it).
add_test(NAME licence.copyright_file_agrees_with_the_spdx_lines
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/licence/copyright_check.py
                 ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR})
set_tests_properties(licence.copyright_file_agrees_with_the_spdx_lines PROPERTIES LABELS licence
                     TIMEOUT 60)
