# SPDX-License-Identifier: MIT
# End-to-end tests: the real game in a real window on a virtual X server (Xvfb), driven with
# xdotool and photographed with ImageMagick's import. Label e2e. Under the sanitizers, the leak
# check passes over what the desktop's libraries keep (tests/e2e/lsan.supp).
find_package(X11 REQUIRED)

add_executable(wander-e2e-tool tests/e2e/e2e_tool.cpp)
target_link_libraries(wander-e2e-tool PRIVATE wander_core wander_warnings)
add_executable(wander-e2e-close tests/e2e/send_close.cpp)
target_link_libraries(wander-e2e-close PRIVATE X11::X11 wander_warnings)

foreach(case size screenshot arrow giveup escape close missing-gfx small-gfx no-display sound mute
             no-audio resize fullscreen pause focus-pause pad pad-quit help source watch title title-click)
  add_test(NAME e2e.${case}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/window_test.sh ${case} $<TARGET_FILE:wander>
                   $<TARGET_FILE:wander-e2e-tool> $<TARGET_FILE:wander-e2e-close>)
  set_tests_properties(e2e.${case} PROPERTIES LABELS e2e TIMEOUT 180 ENVIRONMENT
                       "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/e2e/lsan.supp")
endforeach()

# Recordings of window runs, replayed by wander-sim and by the window itself.
foreach(case record pad replay killed)
  add_test(NAME e2e.replay-${case}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/replay_test.sh ${case} $<TARGET_FILE:wander>
                   $<TARGET_FILE:wander-sim> $<TARGET_FILE:wander-e2e-tool>)
  set_tests_properties(e2e.replay-${case} PROPERTIES LABELS e2e TIMEOUT 180 ENVIRONMENT
                       "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/e2e/lsan.supp")
endforeach()
