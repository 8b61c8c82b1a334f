# SPDX-License-Identifier: MIT
# docs/level-1.wav is the sound of level 1's solution as wander-sim renders it: the same bytes
# on every machine, and renewed whenever a sound changes (`--target sound-sample`).
set(WANDER_SOUND_SAMPLE_ARGS --dir ${WANDER_GAME_DIR}
    --input ${CMAKE_SOURCE_DIR}/assets/levels/01-first-steps.solution --passes 500 --no-draw
    --no-music)
add_test(NAME sound.level-1-sample
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:wander-sim> "-DARGS=${WANDER_SOUND_SAMPLE_ARGS}"
                 -DOUT=${CMAKE_BINARY_DIR}/level-1-check.wav -DEXPECTED=${CMAKE_SOURCE_DIR}/docs/level-1.wav
                 -P ${CMAKE_SOURCE_DIR}/tests/sound/compare_sample.cmake)
set_tests_properties(sound.level-1-sample PROPERTIES LABELS sound)
add_custom_target(sound-sample
  COMMAND wander-sim ${WANDER_SOUND_SAMPLE_ARGS} --audio ${CMAKE_SOURCE_DIR}/docs/level-1.wav
  DEPENDS wander-sim wander_sounds wander_levels
  COMMENT "Rendering docs/level-1.wav"
  VERBATIM)
