# SPDX-License-Identifier: MIT
# Robustness: the fuzz corpus replayed through the fuzz targets' bodies (every case fuzzing has
# found stays a test), and the programs' answers to bad game folders and pictures.
file(GLOB WANDER_FUZZ_REPLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_target.cpp)
add_executable(wander-fuzz-replay ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp
               ${CMAKE_SOURCE_DIR}/fuzz/level_checks.cpp ${CMAKE_SOURCE_DIR}/fuzz/require.cpp
               ${WANDER_FUZZ_REPLAY_SOURCES})
target_link_libraries(wander-fuzz-replay PRIVATE wander_core wander_authoring wander_warnings)

foreach(target level_file level_text game picture tiled_map)
  add_test(NAME fuzz_corpus.${target}
           COMMAND wander-fuzz-replay ${target} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target})
  set_tests_properties(fuzz_corpus.${target} PROPERTIES LABELS robustness TIMEOUT 600)
endforeach()

# Bad game folders and pictures handed to the real programs; docs/robustness.md is their output.
add_executable(png-variant ${CMAKE_SOURCE_DIR}/tests/robustness/png_variant.cpp)
target_link_libraries(png-variant PRIVATE wander_core wander_warnings)
add_test(NAME robustness.bad_inputs
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/robustness/bad_inputs.sh ${CMAKE_BINARY_DIR}/bin
                 ${WANDER_GAME_DIR} --check ${CMAKE_SOURCE_DIR}/docs/robustness.md)
set_tests_properties(robustness.bad_inputs PROPERTIES LABELS robustness TIMEOUT 900)
