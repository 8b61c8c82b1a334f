# SPDX-License-Identifier: MIT
# One static library per folder of src/, each linking only the libraries its row of
# src/README.md allows, so that the linker keeps the table: every library is also linked whole
# into a program of its own with nothing but what it may use (wander_link_checks), and a call
# into a folder it may not use fails that link.

# wander_folder_library(NAME FOLDER [USES lib...] [LIBS external...]): the .cpp files of
# src/FOLDER (not its subfolders, nor the programs' *_main.cpp).
function(wander_folder_library name folder)
  cmake_parse_arguments(ARG "" "" "USES;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LIBS} PRIVATE wander_warnings)
  set_property(GLOBAL APPEND PROPERTY WANDER_FOLDER_LIBRARIES ${name})
endfunction()

wander_folder_library(wander_error "error")
wander_folder_library(wander_platform "platform/" USES wander_error LIBS PNG::PNG)
wander_folder_library(wander_platform_null "platform/null/" USES wander_platform wander_error)
wander_folder_library(wander_sound "sound/" USES wander_error)
wander_folder_library(wander_level "level/" USES wander_error wander_platform)
wander_folder_library(wander_world "world" USES wander_level)
wander_folder_library(wander_player "player/" USES wander_level wander_world wander_error)
wander_folder_library(wander_flow "flow/"
                      USES wander_player wander_level wander_world wander_error)
wander_folder_library(wander_render "render/"
                      USES wander_player wander_level wander_world wander_error wander_platform)
# The App and the pass; the shells (*_main.cpp) link their platform themselves.
wander_folder_library(wander_game "game/"
                      USES wander_flow wander_render wander_player wander_level wander_sound
                           wander_world wander_error wander_platform)
set_source_files_properties(src/game/options.cpp PROPERTIES
                            COMPILE_DEFINITIONS WANDER_VERSION="${PROJECT_VERSION}")
# The synthesizer writes the same bytes with every compiler and on every machine: no fused
# multiply-add, which some compilers put in by themselves where the machine has one.
file(GLOB WANDER_SYNTH_SOURCES CONFIGURE_DEPENDS src/sound/*.cpp)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set_source_files_properties(${WANDER_SYNTH_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
endif()

# What the tools and the tests build on: the game and the platform of no machine.
add_library(wander_core INTERFACE)
target_link_libraries(wander_core INTERFACE wander_game wander_platform_null)

if(EMSCRIPTEN)
  wander_folder_library(wander_platform_web "platform/web/" USES wander_platform wander_error)
  return()
endif()

wander_folder_library(wander_platform_sdl "platform/sdl/"
                      USES wander_platform wander_error LIBS SDL2::SDL2)

# The designers' side: the level text, its checks, Tiled maps and levels held in memory, for the
# tools, the tests and fuzzing; of the game's programs only wander links it, through
# game/source_play/, to play a level straight from its source.
find_package(nlohmann_json 3 REQUIRED)
find_package(ZLIB REQUIRED)
wander_folder_library(wander_authoring "authoring/"
                      USES wander_level wander_platform wander_error
                      LIBS nlohmann_json::nlohmann_json ZLIB::ZLIB)
wander_folder_library(wander_source_play "game/source_play/"
                      USES wander_authoring wander_level wander_platform wander_error)

# Each library linked whole with only what it may use: a reference to any other folder is an
# undefined symbol here.
add_custom_target(wander_link_checks ALL)
get_property(folder_libraries GLOBAL PROPERTY WANDER_FOLDER_LIBRARIES)
foreach(library ${folder_libraries})
  add_executable(${library}_links ${CMAKE_SOURCE_DIR}/cmake/link_check_main.cpp)
  target_link_libraries(${library}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  set_target_properties(${library}_links PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                    ${CMAKE_BINARY_DIR}/link-checks)
  add_dependencies(wander_link_checks ${library}_links)
endforeach()
