# The synthesizer's tests live in the unit test binary, which links its library for them.
if(TARGET wander_tests AND TARGET wander_synth)
  target_link_libraries(wander_tests PRIVATE wander_synth)
endif()
