# SPDX-License-Identifier: MIT
# Tests of the SDL platform without a display (SDL's dummy video driver): gamepads through
# SDL's own events, with virtual pads. Label sdl.
file(GLOB WANDER_SDL_TESTS CONFIGURE_DEPENDS tests/sdl/*.cpp)
add_executable(wander_sdl_tests ${WANDER_SDL_TESTS})
target_link_libraries(wander_sdl_tests PRIVATE wander_platform_sdl GTest::gtest_main wander_warnings)
gtest_discover_tests(wander_sdl_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS sdl ENVIRONMENT
                     "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/e2e/lsan.supp")
