# SPDX-License-Identifier: MIT
# Run as a script (-P): removes every maps/*.dat that no level text in assets/levels makes, and
# every solutions/*.solution beside it that assets/levels no longer has.
cmake_minimum_required(VERSION 3.25)
file(GLOB present ${MAPS_DIR}/*.dat ${SOLUTIONS_DIR}/*.solution)
foreach(file ${present})
  if(NOT file IN_LIST KEEP)
    message(STATUS "Removing stale level ${file}")
    file(REMOVE ${file})
  endif()
endforeach()
