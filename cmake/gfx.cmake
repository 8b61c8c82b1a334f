# SPDX-License-Identifier: MIT
# gfx.png, built from the art sources in assets/art by wander-gfx whenever a source changes.
# The art library is shared by the tool and its tests.
file(GLOB WANDER_ART_LIB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/gfx/art/*.cpp)
add_library(wander_art STATIC ${WANDER_ART_LIB_SOURCES})
target_include_directories(wander_art PUBLIC ${CMAKE_SOURCE_DIR}/tools/gfx)
target_link_libraries(wander_art PUBLIC wander_core PRIVATE wander_warnings)
target_link_libraries(wander-gfx PRIVATE wander_art)

file(GLOB WANDER_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
add_custom_command(
  OUTPUT ${WANDER_GAME_DIR}/gfx.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_GAME_DIR}
  COMMAND wander-gfx ${CMAKE_SOURCE_DIR}/assets/art ${WANDER_GAME_DIR}/gfx.png
  DEPENDS wander-gfx ${WANDER_ART_SOURCES}
  COMMENT "Drawing gfx.png from assets/art"
  VERBATIM)
add_custom_target(wander_gfx_png ALL DEPENDS ${WANDER_GAME_DIR}/gfx.png)

# `cmake --build BUILD --target art-sheet` redraws docs/art-sheet.png after an art change.
add_custom_target(art-sheet
  COMMAND wander-gfx ${CMAKE_SOURCE_DIR}/assets/art ${CMAKE_BINARY_DIR}/art-check.png
          --sheet ${CMAKE_SOURCE_DIR}/docs/art-sheet.png
  DEPENDS wander-gfx ${WANDER_ART_SOURCES}
  COMMENT "Drawing docs/art-sheet.png"
  VERBATIM)
