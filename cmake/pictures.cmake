# SPDX-License-Identifier: MIT
# Pictures of the game being played, made by wander-sim from the whole game's solution
# (WANDER_FULL_GAME, written by levels.cmake): the
# screenshots that the metainfo points to (published at WANDER_SCREENSHOT_URL), and with
# `cmake --build BUILD --target readme-pictures` the README's picture and animation in docs/.
set(WANDER_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/desktop/screenshots)
# Passes of the whole game: a figure on its way through the first level, and one in the middle
# of a double jump up the tower of the third.
set(WANDER_SHOTS 200:level-1.png 870:level-3.png)

set(shot_args "")
set(shot_files "")
foreach(shot ${WANDER_SHOTS})
  string(REPLACE ":" ";" parts ${shot})
  list(GET parts 0 pass)
  list(GET parts 1 name)
  list(APPEND shot_args --shot ${pass}:${WANDER_SCREENSHOT_DIR}/${name})
  list(APPEND shot_files ${WANDER_SCREENSHOT_DIR}/${name})
endforeach()
add_custom_command(
  OUTPUT ${shot_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_SCREENSHOT_DIR}
  COMMAND wander-sim --dir ${WANDER_GAME_DIR} --input ${WANDER_FULL_GAME} --passes 871 --scale 4
          ${shot_args}
  DEPENDS wander-sim wander_levels wander_gfx_png wander_full_game ${WANDER_FULL_GAME}
  COMMENT "Taking the metainfo's screenshots"
  VERBATIM)
add_custom_target(wander_screenshots ALL DEPENDS ${shot_files})

# The README's animation: the climb up the tower, every second pass (25 frames a second),
# at twice the game's own size; and its still picture at three times.
set(WANDER_ANIMATION_FRAMES ${CMAKE_BINARY_DIR}/animation)
set(frame_args "")
set(frame_files "")
foreach(pass RANGE 690 878 2)
  list(APPEND frame_args --shot ${pass}:${WANDER_ANIMATION_FRAMES}/${pass}.png)
  list(APPEND frame_files ${WANDER_ANIMATION_FRAMES}/${pass}.png)
endforeach()
find_program(WANDER_CONVERT convert)
add_custom_target(readme-pictures
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WANDER_ANIMATION_FRAMES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_ANIMATION_FRAMES}
  COMMAND wander-sim --dir ${WANDER_GAME_DIR} --input ${WANDER_FULL_GAME} --passes 879 --scale 2
          ${frame_args}
  COMMAND ${WANDER_CONVERT} -delay 4 -loop 0 ${frame_files} -layers Optimize
          ${CMAKE_SOURCE_DIR}/docs/playing.gif
  COMMAND wander-sim --dir ${WANDER_GAME_DIR} --input ${WANDER_FULL_GAME} --passes 201 --scale 3
          --shot 200:${CMAKE_SOURCE_DIR}/docs/playing.png
  # The README's first picture and the screens around play, from the App's own tour of them.
  COMMAND wander-screens ${WANDER_GAME_DIR} ${CMAKE_SOURCE_DIR}/docs 3
  DEPENDS wander-sim wander-screens wander_levels wander_gfx_png wander_full_game ${WANDER_FULL_GAME}
  COMMENT "Drawing docs/playing.png, docs/playing.gif and the screens (docs/title.png, ...)"
  VERBATIM)
