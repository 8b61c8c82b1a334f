# SPDX-License-Identifier: MIT
# Run as a script (-P): removes every maps/*.dat that no level text in assets/levels makes.
cmake_minimum_required(VERSION 3.25)
file(GLOB present ${MAPS_DIR}/*.dat)
foreach(file ${present})
  if(NOT file IN_LIST KEEP)
    message(STATUS "Removing stale level ${file}")
    file(REMOVE ${file})
  endif()
endforeach()
