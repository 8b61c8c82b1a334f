# SPDX-License-Identifier: MIT
# sounds/*.wav in the game folder, synthesized by wander-sound from the effect sources in
# assets/sound with the game's own synthesizer (src/sound/).
file(GLOB WANDER_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*.sound)
set(WANDER_SOUND_FILES "")
foreach(source ${WANDER_SOUND_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(output ${WANDER_GAME_DIR}/sounds/${name}.wav)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_GAME_DIR}/sounds
    COMMAND wander-sound ${source} ${output}
    DEPENDS wander-sound ${source}
    COMMENT "Synthesizing sound ${name}"
    VERBATIM)
  list(APPEND WANDER_SOUND_FILES ${output})
endforeach()
add_custom_target(wander_sounds ALL DEPENDS ${WANDER_SOUND_FILES})
