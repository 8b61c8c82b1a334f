# SPDX-License-Identifier: MIT
# maps/*.dat in the game folder, compiled from the level texts and Tiled maps of the pack's
# sources (assets/levels, or WANDER_LEVELS_DIR when a build names another) by wander-level; its
# pack.ini beside them, and the whole game's key script made from the levels' solutions. A map
# also depends on the tileset it names.
if(NOT WANDER_LEVELS_DIR)
  set(WANDER_LEVELS_DIR ${CMAKE_SOURCE_DIR}/assets/levels)
endif()
file(GLOB WANDER_LEVEL_SOURCES CONFIGURE_DEPENDS ${WANDER_LEVELS_DIR}/*.txt
     ${WANDER_LEVELS_DIR}/*.tmj)
list(LENGTH WANDER_LEVEL_SOURCES WANDER_LEVEL_COUNT)
set(WANDER_LEVEL_FILES "")
set(WANDER_LEVEL_SOLUTIONS "")
foreach(source ${WANDER_LEVEL_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(output ${WANDER_GAME_DIR}/maps/${name}.dat)
  set(tileset "")
  if(source MATCHES "\\.tmj$")
    set(tileset ${WANDER_LEVELS_DIR}/wander.tsx)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_GAME_DIR}/maps
    COMMAND wander-level build ${source} ${output}
    DEPENDS wander-level ${source} ${tileset}
    COMMENT "Compiling level ${name}"
    VERBATIM)
  list(APPEND WANDER_LEVEL_FILES ${output})
  list(APPEND WANDER_LEVEL_SOLUTIONS ${WANDER_LEVELS_DIR}/${name}.solution)
endforeach()

# The pack's names, author and licence beside the levels (src/level/level_pack.h), if it has any.
if(EXISTS ${WANDER_LEVELS_DIR}/pack.ini)
  set(WANDER_PACK_INI ${WANDER_GAME_DIR}/pack.ini)
  add_custom_command(
    OUTPUT ${WANDER_PACK_INI}
    COMMAND ${CMAKE_COMMAND} -E copy ${WANDER_LEVELS_DIR}/pack.ini ${WANDER_PACK_INI}
    DEPENDS ${WANDER_LEVELS_DIR}/pack.ini
    COMMENT "Copying the pack's pack.ini"
    VERBATIM)
  list(APPEND WANDER_LEVEL_FILES ${WANDER_PACK_INI})
endif()

# Each level's shipped solution, for the title's attract mode: solutions/NN-name.solution. A
# level without one is shown behind the title by none.
foreach(source ${WANDER_LEVEL_SOLUTIONS})
  if(NOT EXISTS ${source})
    continue()
  endif()
  get_filename_component(name ${source} NAME)
  set(output ${WANDER_GAME_DIR}/solutions/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying the solution ${name}"
    VERBATIM)
  list(APPEND WANDER_LEVEL_FILES ${output})
endforeach()

# A level renamed or removed in the sources must not linger in the game's level list.
add_custom_target(wander_levels ALL
  COMMAND ${CMAKE_COMMAND} -DMAPS_DIR=${WANDER_GAME_DIR}/maps
          -DSOLUTIONS_DIR=${WANDER_GAME_DIR}/solutions "-DKEEP=${WANDER_LEVEL_FILES}"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/prune_levels.cmake
  DEPENDS ${WANDER_LEVEL_FILES}
  COMMENT "Game levels up to date"
  VERBATIM)

# A new game played through every level, each with its own solution (tools/level/full-game.sh).
# A level without a solution stops the build here, naming it.
set(WANDER_FULL_GAME ${CMAKE_BINARY_DIR}/full-game.solution)
add_custom_command(
  OUTPUT ${WANDER_FULL_GAME}
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tools/level/full-game.sh $<TARGET_FILE:wander-level>
          ${WANDER_LEVELS_DIR} ${WANDER_FULL_GAME}
  DEPENDS wander-level ${CMAKE_CURRENT_LIST_DIR}/../tools/level/full-game.sh
          ${WANDER_LEVEL_SOURCES} ${WANDER_LEVEL_SOLUTIONS}
  COMMENT "Writing the whole game's key script"
  VERBATIM)
add_custom_target(wander_full_game ALL DEPENDS ${WANDER_FULL_GAME})
