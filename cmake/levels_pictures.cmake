# SPDX-License-Identifier: MIT
# The pictures of docs/levels.md: each shipped level drawn whole by wander-level, as it looks
# when it has just been loaded. `cmake --build BUILD --target level-pictures` writes them into
# docs/levels/; the test levels.pictures_are_current fails while one of them is stale.
set(WANDER_LEVEL_PICTURE_DIR ${CMAKE_BINARY_DIR}/level-pictures)
set(level_pictures "")
set(copy_pictures "")
foreach(source ${WANDER_LEVEL_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(picture ${WANDER_LEVEL_PICTURE_DIR}/${name}.png)
  add_custom_command(
    OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_LEVEL_PICTURE_DIR}
    COMMAND wander-level picture ${source} ${WANDER_GAME_DIR}/gfx.png ${picture}
    DEPENDS wander-level wander_gfx_png ${WANDER_GAME_DIR}/gfx.png ${source}
    COMMENT "Drawing level ${name}"
    VERBATIM)
  list(APPEND level_pictures ${picture})
  list(APPEND copy_pictures COMMAND ${CMAKE_COMMAND} -E copy ${picture}
       ${CMAKE_CURRENT_LIST_DIR}/../docs/levels/${name}.png)
endforeach()
add_custom_target(wander_level_pictures ALL DEPENDS ${level_pictures})
add_custom_target(level-pictures ${copy_pictures} DEPENDS ${level_pictures}
  COMMENT "Writing docs/levels/*.png" VERBATIM)
