# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Every level's picture in docs/levels/ shows the level as the build draws it today, pixel for
# pixel (the bytes of a PNG may differ between libpng versions, the pixels may not). A level the
# docs do not show yet is no fault: `level-pictures` adds its picture.
#   -DBUILT=build/level-pictures -DDOCS=docs/levels -DCOMPARE=compare
file(GLOB built_pictures ${BUILT}/*.png)
if(NOT built_pictures)
  message(FATAL_ERROR "no level pictures in ${BUILT}")
endif()
set(stale "")
foreach(built ${built_pictures})
  get_filename_component(name ${built} NAME)
  if(NOT EXISTS ${DOCS}/${name})
    message(STATUS "not in ${DOCS} yet: ${name}")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${built} ${DOCS}/${name}
                  RESULT_VARIABLE different)
  if(different AND COMPARE)
    execute_process(COMMAND ${COMPARE} -metric AE ${built} ${DOCS}/${name} null:
                    RESULT_VARIABLE different ERROR_QUIET)
  endif()
  if(different)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  string(REPLACE ";" ", " stale "${stale}")
  message(FATAL_ERROR "stale in ${DOCS}: ${stale}; cmake --build BUILD --target level-pictures")
endif()
