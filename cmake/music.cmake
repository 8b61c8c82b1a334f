# SPDX-License-Identifier: MIT
# music/*.song in the game folder: the songs' text, which the game renders when it starts. A
# song the synthesizer refuses fails the build, naming its file and line.
file(GLOB WANDER_SONG_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.song)
set(WANDER_SONG_FILES "")
foreach(source ${WANDER_SONG_SOURCES})
  get_filename_component(name ${source} NAME)
  set(output ${WANDER_GAME_DIR}/music/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND wander-sound --check ${source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WANDER_GAME_DIR}/music
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS wander-sound ${source}
    COMMENT "Checking song ${name}"
    VERBATIM)
  list(APPEND WANDER_SONG_FILES ${output})
endforeach()
add_custom_target(wander_music ALL DEPENDS ${WANDER_SONG_FILES})
