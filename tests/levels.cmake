# The shipped levels: each one's solution reaches its exit, the whole game is won in one run of
# full-game.solution, and the level tool has no warning about any of them.
file(GLOB WANDER_SHIPPED_LEVELS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.txt)
foreach(level ${WANDER_SHIPPED_LEVELS})
  get_filename_component(name ${level} NAME_WE)
  get_filename_component(folder ${level} DIRECTORY)
  # A level without a solution fails here too: the script cannot be read.
  add_test(NAME levels.solution.${name}
           COMMAND wander-level verify ${level} ${folder}/${name}.solution)
  set_tests_properties(levels.solution.${name} PROPERTIES LABELS levels TIMEOUT 120)
endforeach()

add_test(NAME levels.check_without_warnings COMMAND wander-level check ${WANDER_SHIPPED_LEVELS})
set_tests_properties(levels.check_without_warnings PROPERTIES LABELS levels
                     FAIL_REGULAR_EXPRESSION "warning")

# The game folder as the build makes it: all levels in their order of play, from a new game.
add_test(NAME levels.full_game_is_won
         COMMAND wander-sim --dir ${WANDER_GAME_DIR}
                 --input ${CMAKE_SOURCE_DIR}/assets/levels/full-game.solution)
set_tests_properties(levels.full_game_is_won PROPERTIES LABELS levels TIMEOUT 300
                     PASS_REGULAR_EXPRESSION "gamestate=4 level=12 levelcount=12")
