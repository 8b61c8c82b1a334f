# SPDX-License-Identifier: MIT
# wander-level on the command line: faults as FILE:LINE:COLUMN with a failing exit status, and
# build -> text -> build giving the same level file.
add_test(NAME level_tool.check_names_the_fault
         COMMAND wander-level check ${CMAKE_SOURCE_DIR}/tests/fixtures/levels/unknown-key.txt)
set_tests_properties(level_tool.check_names_the_fault PROPERTIES WILL_FAIL TRUE)
add_test(NAME level_tool.check_message
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DLEVEL=${CMAKE_SOURCE_DIR}/tests/fixtures/levels/unknown-key.txt
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/check_message.cmake)
add_test(NAME level_tool.text_round_trip
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DLEVEL=${CMAKE_SOURCE_DIR}/tests/fixtures/levels/coin-alley.txt
                 -DWORK=${CMAKE_BINARY_DIR}/level_tool_round_trip
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/round_trip.cmake)
add_test(NAME level_tool.text_round_trip_of_auto_keys
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DLEVEL=${CMAKE_SOURCE_DIR}/tests/fixtures/levels/auto-walls.txt
                 -DWORK=${CMAKE_BINARY_DIR}/level_tool_round_trip_auto
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/round_trip.cmake)
set_tests_properties(level_tool.check_names_the_fault level_tool.check_message
                     level_tool.text_round_trip level_tool.text_round_trip_of_auto_keys
                     PROPERTIES LABELS level_tool TIMEOUT 60)
add_test(NAME level_tool.map_keeps_its_properties
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DLEVEL=${CMAKE_SOURCE_DIR}/tests/fixtures/levels/coin-alley.txt
                 -DTILESET=${WANDER_TILESET} -DWORK=${CMAKE_BINARY_DIR}/level_tool_map_properties
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/map_properties.cmake)
set_tests_properties(level_tool.map_keeps_its_properties PROPERTIES LABELS level_tool TIMEOUT 60)
add_test(NAME level_tool.tiled_map_reaches_its_tileset
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DLEVEL=${CMAKE_SOURCE_DIR}/tests/fixtures/levels/coin-alley.txt
                 -DWORK=${CMAKE_BINARY_DIR}/level_tool_tileset_reach
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/tiled_tileset_reach.cmake)
set_tests_properties(level_tool.tiled_map_reaches_its_tileset PROPERTIES LABELS level_tool
                     TIMEOUT 60)
add_test(NAME level_tool.explore
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:wander-level>
                 -DLEVEL=${CMAKE_SOURCE_DIR}/tests/fixtures/levels/gate-trap.txt
                 -DWORK=${CMAKE_BINARY_DIR}/level_tool_explore
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/explore.cmake)
set_tests_properties(level_tool.explore PROPERTIES LABELS level_tool TIMEOUT 300)
add_test(NAME level_tool.check_says_ok
         COMMAND wander-level check ${CMAKE_SOURCE_DIR}/tests/fixtures/levels/coin-alley.txt)
set_tests_properties(level_tool.check_says_ok PROPERTIES LABELS level_tool TIMEOUT 60
                     PASS_REGULAR_EXPRESSION "coin-alley.txt: ok: 12 x 6 cells, 2 layers\n")

# The documented example plays as the level format's page says: its script wins it, and with
# Right alone the figure is lost on the spike, not shut in by a gate that came back.
set(coin_alley ${CMAKE_SOURCE_DIR}/tests/fixtures/levels/coin-alley)
add_test(NAME level_tool.documented_example_is_won
         COMMAND wander-level verify ${coin_alley}.txt ${coin_alley}.solution)
add_test(NAME level_tool.documented_example_without_a_jump_loses_the_figure
         COMMAND wander-level verify ${coin_alley}.txt
                 ${CMAKE_SOURCE_DIR}/tests/fixtures/levels/spawn-only.solution)
set_tests_properties(level_tool.documented_example_without_a_jump_loses_the_figure PROPERTIES
                     PASS_REGULAR_EXPRESSION "not finished after [0-9]+ passes \\(gamestate [0-9]+, lives 9,")
set_tests_properties(level_tool.documented_example_is_won
                     level_tool.documented_example_without_a_jump_loses_the_figure
                     PROPERTIES LABELS level_tool TIMEOUT 60)
add_test(NAME level_tool.key_script_reference_in_docs
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:wander-sim>
                 -DDOC=${CMAKE_SOURCE_DIR}/docs/key-scripts.md
                 -P ${CMAKE_SOURCE_DIR}/tests/level_tool/reference_in_docs.cmake)
set_tests_properties(level_tool.key_script_reference_in_docs PROPERTIES LABELS level_tool)
