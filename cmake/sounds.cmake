# sounds/*.wav in the game folder, synthesized by wander-sound from the effect sources in
# assets/sound. The synthesizer library is shared by the tool and its tests.
file(GLOB WANDER_SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/synth/*.cpp)
add_library(wander_synth STATIC ${WANDER_SYNTH_SOURCES})
target_include_directories(wander_synth PUBLIC ${CMAKE_SOURCE_DIR}/tools/sound)
target_link_libraries(wander_synth PUBLIC wander_core PRIVATE wander_warnings)
# The same bytes from every compiler and machine: no fused multiply-add, which some compilers
# put in by themselves where the machine has one.
target_compile_options(wander_synth PRIVATE -ffp-contract=off)
target_link_libraries(wander-sound PRIVATE wander_synth)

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
