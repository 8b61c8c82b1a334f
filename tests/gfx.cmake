# SPDX-License-Identifier: MIT
# The art tool's tests live in the unit test binary, which links the art library for them.
target_link_libraries(wander_tests PRIVATE wander_art)
