# SPDX-License-Identifier: MIT
# The levels of the pack the build makes (assets/levels, or WANDER_LEVELS_DIR): each one's
# solution reaches its exit, the explorer finds nothing new, the whole game is won in one run of
# the full-game script made from the solutions, and the level tool has no warning about any of
# them. Every test follows the pack's own levels, so a new level needs only its source and its
# solution (tests/levels/add_level_test.sh shows it).
get_filename_component(wander_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
foreach(level ${WANDER_LEVEL_SOURCES})
  get_filename_component(name ${level} NAME_WE)
  get_filename_component(folder ${level} DIRECTORY)
  # A level without a solution fails here too: the script cannot be read.
  add_test(NAME levels.solution.${name}
           COMMAND wander-level verify ${level} ${folder}/${name}.solution)
  set_tests_properties(levels.solution.${name} PROPERTIES LABELS levels TIMEOUT 120)
  # The explorer finds no shortcut past the solution and no dead end, beyond those the level's
  # .known file lists (docs/levels.md; without the file, none). A bound on passes keeps its
  # result the same everywhere; the bound on time only cuts a slow build's search short, which
  # can only find less.
  add_test(NAME levels.explore.${name}
           COMMAND wander-level explore ${level} ${folder}/${name}.solution
                   --known ${folder}/${name}.known --passes 2000000 --seconds 20)
  set_tests_properties(levels.explore.${name} PROPERTIES LABELS levels TIMEOUT 300)
endforeach()

add_test(NAME levels.check_without_warnings COMMAND wander-level check ${WANDER_LEVEL_SOURCES})
set_tests_properties(levels.check_without_warnings PROPERTIES LABELS levels
                     FAIL_REGULAR_EXPRESSION "warning")

# The pack's pack.ini names levels of its maps folder only, in lines the game takes.
if(WANDER_PACK_INI)
  add_test(NAME levels.pack_ini_is_taken COMMAND wander-level check ${WANDER_PACK_INI})
  set_tests_properties(levels.pack_ini_is_taken PROPERTIES LABELS levels)
endif()

# The game folder as the build makes it: all levels in their order of play, from a new game.
add_test(NAME levels.full_game_is_won
         COMMAND wander-sim --dir ${WANDER_GAME_DIR} --input ${WANDER_FULL_GAME})
set_tests_properties(
  levels.full_game_is_won PROPERTIES LABELS levels TIMEOUT 300 PASS_REGULAR_EXPRESSION
  "gamestate=4 level=${WANDER_LEVEL_COUNT} levelcount=${WANDER_LEVEL_COUNT}")

# verify must say no, with exit status 1, when a script does not reach the exit.
set(WANDER_UNFINISHED_RUN wander-level verify ${wander_root}/assets/levels/02-hop.txt
    ${wander_root}/tests/fixtures/levels/spawn-only.solution)
add_test(NAME levels.verify_fails_when_the_exit_is_not_reached COMMAND ${WANDER_UNFINISHED_RUN})
set_tests_properties(levels.verify_fails_when_the_exit_is_not_reached PROPERTIES LABELS levels
                     WILL_FAIL TRUE)
add_test(NAME levels.verify_says_how_far_it_ran COMMAND ${WANDER_UNFINISHED_RUN})
set_tests_properties(levels.verify_says_how_far_it_ran PROPERTIES LABELS levels
                     PASS_REGULAR_EXPRESSION "02-hop.txt: not finished after 3001 passes")

# ... and where the figure is, what it does, and the cell (by its place in the source) and pass
# where a figure was lost.
add_test(NAME levels.verify_names_the_figures_place COMMAND ${WANDER_UNFINISHED_RUN})
set_tests_properties(levels.verify_names_the_figures_place PROPERTIES LABELS levels
                     PASS_REGULAR_EXPRESSION "the figure is at x 28.0, y 135.8 \\(cell 3, 16\\), walking")
add_test(NAME levels.verify_names_where_a_figure_was_lost
         COMMAND wander-level verify ${wander_root}/tests/fixtures/levels/coin-alley.txt
                 ${wander_root}/tests/fixtures/levels/spawn-only.solution)
set_tests_properties(levels.verify_names_where_a_figure_was_lost PROPERTIES LABELS levels
                     PASS_REGULAR_EXPRESSION "coin-alley.txt:[0-9]+:8: a figure was lost at pass 49 in cell \\(7, 4\\)")

# docs/levels.md shows every level as it is now (a level it does not show yet is left out).
find_program(WANDER_PICTURE_COMPARE compare)
add_test(NAME levels.pictures_are_current
         COMMAND ${CMAKE_COMMAND} -DBUILT=${WANDER_LEVEL_PICTURE_DIR}
                 -DDOCS=${wander_root}/docs/levels -DCOMPARE=${WANDER_PICTURE_COMPARE}
                 -P ${CMAKE_CURRENT_LIST_DIR}/levels/pictures_are_current.cmake)
set_tests_properties(levels.pictures_are_current PROPERTIES LABELS levels)

# A level added to a copy of the pack: the level tests of a build of that copy all pass.
if(NOT WANDER_LEVEL_PACK_CHECK)
  add_test(NAME levels.a_new_level_needs_its_source_and_solution
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/levels/add_level_test.sh ${wander_root}
                   ${CMAKE_BINARY_DIR} ${CMAKE_GENERATOR})
  set_tests_properties(levels.a_new_level_needs_its_source_and_solution PROPERTIES
                       LABELS levels TIMEOUT 600)
endif()
