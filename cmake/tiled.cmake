# SPDX-License-Identifier: MIT
# Tiled as the level editor: wander-level reads and writes Tiled maps (JSON through
# nlohmann-json, zlib for compressed layer data), and the game folder gets the tileset.
find_package(nlohmann_json 3 REQUIRED)
find_package(ZLIB REQUIRED)
target_link_libraries(wander-level PRIVATE nlohmann_json::nlohmann_json ZLIB::ZLIB)

set(WANDER_TILESET ${WANDER_GAME_DIR}/tiled/wander.tsx)
add_custom_command(
  OUTPUT ${WANDER_TILESET} ${WANDER_GAME_DIR}/tiled/wander.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_GAME_DIR}/tiled
  COMMAND wander-level tileset ${WANDER_GAME_DIR}/gfx.png ${WANDER_TILESET}
  DEPENDS wander-level ${WANDER_GAME_DIR}/gfx.png
  COMMENT "Writing the Tiled tileset"
  VERBATIM)
# The extension that opens and saves level files in Tiled goes beside the tileset, so that one
# folder holds all that Tiled's extensions folder needs.
add_custom_command(
  OUTPUT ${WANDER_GAME_DIR}/tiled/wander.js
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/tiled/wander.js ${WANDER_GAME_DIR}/tiled/wander.js
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/tiled/wander.js ${WANDER_TILESET}
  VERBATIM)
# And Tiled's project for the folder: the tileset and the extension, and F5 playing the open map.
add_custom_command(
  OUTPUT ${WANDER_GAME_DIR}/tiled/wander.tiled-project
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/tiled/wander.tiled-project
          ${WANDER_GAME_DIR}/tiled/wander.tiled-project
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/tiled/wander.tiled-project ${WANDER_TILESET}
  VERBATIM)
add_custom_target(wander_tileset ALL DEPENDS ${WANDER_TILESET} ${WANDER_GAME_DIR}/tiled/wander.js
                  ${WANDER_GAME_DIR}/tiled/wander.tiled-project)

# The shipped maps in assets/levels use the copy of the tileset beside them.
# `cmake --build BUILD --target tileset` brings it up to date after an art or kind change.
add_custom_target(tileset
  COMMAND wander-level tileset ${WANDER_GAME_DIR}/gfx.png ${CMAKE_SOURCE_DIR}/assets/levels/wander.tsx
  DEPENDS wander-level ${WANDER_GAME_DIR}/gfx.png
  COMMENT "Writing assets/levels/wander.tsx"
  VERBATIM)
