# maps/*.dat in the game folder, compiled from the level texts and Tiled maps in assets/levels
# by wander-level. A map also depends on the tileset it names.
file(GLOB WANDER_LEVEL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.txt
     ${CMAKE_SOURCE_DIR}/assets/levels/*.tmj)
set(WANDER_LEVEL_FILES "")
foreach(source ${WANDER_LEVEL_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(output ${WANDER_GAME_DIR}/maps/${name}.dat)
  set(tileset "")
  if(source MATCHES "\\.tmj$")
    set(tileset ${CMAKE_SOURCE_DIR}/assets/levels/wander.tsx)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_GAME_DIR}/maps
    COMMAND wander-level build ${source} ${output}
    DEPENDS wander-level ${source} ${tileset}
    COMMENT "Compiling level ${name}"
    VERBATIM)
  list(APPEND WANDER_LEVEL_FILES ${output})
endforeach()

# The pack's names, author and licence beside the levels (src/level/level_pack.h).
set(WANDER_PACK_INI ${WANDER_GAME_DIR}/pack.ini)
add_custom_command(
  OUTPUT ${WANDER_PACK_INI}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/levels/pack.ini ${WANDER_PACK_INI}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/pack.ini
  COMMENT "Copying the pack's pack.ini"
  VERBATIM)
list(APPEND WANDER_LEVEL_FILES ${WANDER_PACK_INI})

# A level renamed or removed in assets/levels must not linger in the game's level list.
add_custom_target(wander_levels ALL
  COMMAND ${CMAKE_COMMAND} -DMAPS_DIR=${WANDER_GAME_DIR}/maps "-DKEEP=${WANDER_LEVEL_FILES}"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/prune_levels.cmake
  DEPENDS ${WANDER_LEVEL_FILES}
  COMMENT "Game levels up to date"
  VERBATIM)
